#pragma once
// Listens to the run's signals and writes what happened, with the game time,
// for the runner's timeline and summary.
#include <cstdio>
#include <string>

#include "engine/core/Component.h"

namespace app {

class RunTimeline : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    // A line of its own (the bot's moves, the teacher's distance).
    void Note(const std::string& line);
    int notebooks = 0, wrongAnswers = 0, catches = 0, detentions = 0;
    bool won = false, lost = false;

private:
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
