#pragma once
// Listens to the run's signals and writes what happened, with the game time,
// for the runner's timeline and summary.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace app {

class RunTimeline : public engine::Component {
  public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A line of whoever plays (the bot's moves, the teacher's distance as it
    // sees it); each is also handed to `onNote`, so a recording keeps it.
    void Note(const std::string& line);
    std::function<void(const std::string&)> onNote;
    // A character got in the player's way (the bully blocking it, as the
    // player meets him); the others the timeline sees for itself.
    void ActedOnPlayer(const std::string& who);
    // "principal 1, playtime 0, ...": how often each character acted on the
    // player (detention, rope game, pin, carried off, blocked, gum).
    std::string ActedLine() const;
    int notebooks = 0, wrongAnswers = 0, catches = 0, revives = 0, detentions = 0;
    bool won = false, lost = false;
    // The player is back in the main menu after the run.
    bool backInMenu = false;

  private:
    // A line of the run's own events.
    void Write(const std::string& line);
    void OnNotebook();
    void OnWrong();
    void OnLose();
    void OnWin();
    void OnDetention();
    void OnRevive();
    void OnCoinChanged(int change);
    void OnPlaytimeTimesChange();
    void OnKabedoned();
    void OnGumed();
    void OnPhoneRing();
    int lastDetention_ = 0;
    int lastPlaytimeTimes_ = 0;
    bool carried_ = false;
    bool phoneRinging_ = false;
    std::map<std::string, int> acted_;
};

}  // namespace app
