#pragma once
// The autoplay bot: a stand-in player for the headless runner. It plays only
// through a player's inputs (drags on the look-around area to turn, the
// keyboard's W A S D to walk, taps on the HUD and the think pad) and knows
// only what a player can know (BotAwareness): the head teacher seen on
// screen, heard, shown on the radar or on the pad's gauge, never through a
// wall. It walks the navigation mesh to the cheapest notebook still in play,
// opens it with the interact button, answers the questions (wrong with the
// chance 1 - accuracy), and once every notebook of a story run is in, heads
// for the cheapest exit. Once the teacher hunts it plans again every second:
// routes near where he may be, through doors or by recent wrong answers cost
// more (BotEvasion); near him it gets away to a spot he cannot see and waits
// there (BotRefuge), turns while it walks, runs where the principal cannot
// see, and uses what it carries where it helps (BotItems): a spray on a
// door before it walks through, a soda, an alarm clock, food; before he hunts
// it picks up such things lying near, and once he hunts it rings the pay phone
// with it when the phone is a short and safe walk off (BotPhone). Held by a
// classmate it plays along (BotHeld). Caught, it takes the revive on offer.
// It writes its moves, and what the end screens say, into the run's timeline.
//
// Call BeforeFrame once a frame, after the frame's input was begun and before
// the engine ticks, as a real device's events come in.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/headless/BotAwareness.h"
#include "app/headless/BotBully.h"
#include "app/headless/BotEndScreens.h"
#include "app/headless/BotEvasion.h"
#include "app/headless/BotHeld.h"
#include "app/headless/BotItems.h"
#include "app/headless/BotLook.h"
#include "app/headless/BotMenu.h"
#include "app/headless/BotPhone.h"
#include "app/headless/BotQuiz.h"
#include "app/headless/BotRadar.h"
#include "app/headless/BotRoute.h"
#include "app/headless/BotStuckWatch.h"
#include "app/headless/BotSwept.h"
#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMesh.h"
#include "game/content/GameContent.h"

namespace game {
class Door;
class ItemObject;
class NoteBook;
}  // namespace game

namespace app {

class AutoplayBot {
  public:
    AutoplayBot(engine::Engine& engine, const game::GameContent& content, RunTimeline& timeline,
                uint32_t seed, float accuracy, BotMenuPlan menuPlan);

    const BotMenu& menu() const { return menu_; }

    void BeforeFrame();

  private:
    // Item: something lying in the school to pick up (for the bully, or a
    // coin for the phone). Refuge: a spot away from the head teacher, to wait
    // at. Phone: the pay phone, to ring.
    enum class Goal { None, Notebook, Exit, Item, Refuge, Phone };
    enum class Side { None, Left, Right };

    bool ReadyToPlay();
    // The bot's own mesh, or the scene's when that could not be baked.
    engine::NavMesh* Mesh() const;
    void Idle();
    void HoldKeys(bool forward, Side side = Side::None, bool back = false);
    // Walks towards `relativeYaw` degrees off the view (positive: to the
    // right) with the keys nearest that way, so the walk goes on while the
    // view turns.
    void Move(float relativeYaw);

    void ChooseGoal(engine::Vector3 position, float now);
    // While he hunts: a cheaper goal or route than the one followed now.
    void Reconsider(engine::Vector3 position, float now);
    // Near him (or `anyway`): off to a refuge, or on to a better one. False
    // when no spot will do.
    bool GetAway(engine::Vector3 position, float now, bool anyway = false);
    // At the refuge: stands watching his way while he keeps away; when he
    // comes its way, moves on to another refuge.
    void Hide(engine::Vector3 position, float now);
    void NoteWrongAnswers(engine::Vector3 position, float now);
    // The cheapest notebook to go for; with `costBelow`, only one cheaper than that.
    bool ChooseNotebook(engine::Vector3 position, float costBelow = 0);
    bool ChooseExit(engine::Vector3 position, float costBelow = 0);
    bool GoalStillThere() const;
    // How near the goal's point a route has to end.
    float GoalReach() const;
    void DropGoal();

    void WalkTo(engine::Vector3 position, engine::Vector3 point, float now);
    void OpenNotebook(engine::Vector3 position, float now);
    void OnStuck(engine::Vector3 position, float now);
    void Replan(engine::Vector3 position);
    // Gives the bully something when he stands in the way; holding nothing,
    // goes round him, fetches something to give him, or leaves the goal
    // behind him for another. True while that takes the frame.
    bool DealWithTheBully(engine::Vector3 position, float now);
    // Takes `fetch` as the goal instead of the one followed now.
    void Fetch(BotBully::Fetch fetch, const std::string& name);
    // Before he hunts: an item of a kind it has a use for and does not hold,
    // lying a short walk off.
    bool FetchSomethingUseful(engine::Vector3 position);
    // While he hunts: off to ring the phone when that is worth it, or no
    // longer when it has stopped being so.
    void ConsiderThePhone(engine::Vector3 position, float now);
    void RingThePhone(engine::Vector3 position, float now);
    // While he hunts, with a spray: silences the closed door just ahead
    // before walking through it. True while that takes the frame.
    bool SprayTheDoorAhead(engine::Vector3 position, float now);
    // A route's length with what it risks: the hunting teacher, the bully.
    float RouteCost(const std::vector<engine::Vector3>& route);
    // Runs from the head teacher, walks otherwise (running past the
    // principal is against the rules).
    void KeepPace(engine::Vector3 position, float now);

    void NoteTeacher(float now);
    void Note(const std::string& line) { timeline_.Note("bot: " + line); }

    engine::Engine& engine_;
    RunTimeline& timeline_;
    std::mt19937 random_;
    BotTouchScreen screen_;
    BotLook look_;
    BotQuiz quiz_;
    BotMenu menu_;
    BotRadar radar_;
    BotAwareness awareness_;
    BotEvasion evasion_;
    BotItems items_;
    BotEndScreens endScreens_;
    BotHeld held_;
    BotRoute route_;
    BotStuckWatch stuck_;
    BotBully bully_;
    BotSwept swept_;
    BotPhone phone_;
    std::unique_ptr<engine::NavMesh> bodyMesh_;

    Goal goal_ = Goal::None;
    engine::Ref<game::NoteBook> notebook_;
    engine::Ref<game::ItemObject> item_;
    engine::Vector3 goalPoint_;
    std::string goalName_;
    float nextGoalSearch_ = 0;
    float nextReconsiderAt_ = 0;
    float nextGetAwayAt_ = 0;
    float nextPhoneCheckAt_ = 0;
    float hidingSince_ = -1;
    int wrongAnswersSeen_ = 0;
    bool doorsKnown_ = false;
    float openingSince_ = -1;
    int stuckCount_ = 0;
    Side sidestep_ = Side::None;
    float sidestepUntil_ = 0;
    // Notebooks the bot could not open, left alone for a while.
    std::map<const game::NoteBook*, float> passedOver_;
    // Doors a spray was tried on, and when to try again.
    std::map<const game::Door*, float> sprayTried_;

    bool waitingNoted_ = false;
    bool nothingToDoNoted_ = false;
    bool givingNoted_ = false;
    bool bullyMet_ = false;
    bool wasAtPad_ = false;
    bool wasInDetention_ = false;
    bool endNoted_ = false;
    float nextTeacherNote_ = 0;
    float nextToggleAt_ = 0;
    int opened_ = 0;
};

}  // namespace app
