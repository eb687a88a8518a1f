#pragma once
// Ctrl-C and SIGTERM ask the running loop to end instead of killing the
// process, so every mode ends cleanly: the recording is closed, the wallet
// and settings get a last save, and the exit code is 0.
namespace app::StopRequest {

// Before the window opens, so SDL leaves these signals to us.
void Install();
bool Requested();

}  // namespace app::StopRequest
