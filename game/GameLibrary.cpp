// Game library: subsystems land in their folders.
