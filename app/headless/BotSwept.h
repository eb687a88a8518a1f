#pragma once
// Notices the cleaning machine (or anyone else) carrying the player off, as a
// player feels it: while carried, walking and turning are no use; once let
// go, the route is planned afresh from where the player was dropped.
namespace app {

class BotSwept {
  public:
    enum class State { Free, Carried, JustDropped };

    // Once a frame.
    State Update();

  private:
    bool carried_ = false;
};

}  // namespace app
