#pragma once
// Listens to the run's signals and writes what happened, with the game time,
// for the runner's timeline and summary.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace app {

class RunTimeline : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;
    // A line of whoever plays (the bot's moves, the teacher's distance as it
    // sees it); each is also handed to `onNote`, so a recording keeps it.
    void Note(const std::string& line);
    std::function<void(const std::string&)> onNote;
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
    int lastDetention_ = 0;
};

}  // namespace app
