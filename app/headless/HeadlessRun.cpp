#include "app/headless/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/headless/AutoplayBot.h"
#include "app/headless/CarriedView.h"
#include "app/headless/RunTimeline.h"
#include "app/headless/ScreenshotView.h"
#include "app/headless/WorldMarks.h"
#include "app/platform/SdlWindow.h"
#include "app/render/Presenter.h"
#include "app/render/Screenshot.h"
#include "app/shared/FrameStats.h"
#include "app/shared/GameFrame.h"
#include "app/shared/ScreenEntries.h"
#include "app/shared/StopRequest.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/ScriptedAdViewer.h"
#include "game/foundation/PlayerData.h"
#include "game/quiz/YouCanThinkPad.h"

namespace app {

namespace {
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
constexpr float kFrame = 1.f / 60.f;
// How far in front of a --view spot the player stands: a machine fills most
// of the picture's height from there.
constexpr float kViewDistance = 3.2f;

struct Session {
    GameApp app;
    RunTimeline* timeline = nullptr;
};

// With the bot, a run ends when the bot is back in the menu. Without it, a
// won run ends once the win panel has been up a moment, and a lost one once
// nobody took the revive: the offer's countdown is over and no advertisement
// is up. A bot that never finds its way out is stopped the same way, later.
class RunEnd {
  public:
    explicit RunEnd(bool botLeaves) : wait_(botLeaves ? kBotSeconds : 1) {}

    bool Over(const RunTimeline& timeline, float dt) {
        if (timeline.backInMenu) return true;
        const auto* sdk = engine::AdMediationSdk::Current();
        const bool adUp = sdk && sdk->IsShowingAd();
        wonFor_ = timeline.won ? wonFor_ + dt : 0;
        lostFor_ = !timeline.lost ? 0 : adUp ? lostFor_ : lostFor_ + dt;
        return wonFor_ > wait_ || lostFor_ > std::max(wait_, kLostSeconds);
    }

  private:
    static constexpr float kLostSeconds = 10;
    static constexpr float kBotSeconds = 30;
    float wait_;
    float wonFor_ = 0, lostFor_ = 0;
};

bool StartSession(const HeadlessOptions& options, Session& s) {
    std::string error;
    AppOptions appOptions = options.app;
    appOptions.quietLog = true;
    if (!s.app.Start(appOptions, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    engine::GameObject* watcher = engine::CreateGameObject("RunTimeline");
    s.app.engine().DontDestroyOnLoad(*watcher);
    s.timeline = watcher->AddComponent<RunTimeline>();
    InputTape& tape = s.app.tape();
    if (tape.recording()) s.timeline->onNote = [&tape](const std::string& line) { tape.Note(line); };
    if (tape.replaying())
        tape.onNote = [timeline = s.timeline](const std::string& line) { timeline->Note(line); };
    // A replay gives the recorded coins, and its timeline replays this note.
    if (options.app.coins > 0 && !tape.replaying())
        s.timeline->Note("the wallet gets " + std::to_string(options.app.coins) + " coins for this run");
    return true;
}

std::unique_ptr<AutoplayBot> MakeBot(const HeadlessOptions& options, Session& s) {
    if (!options.autoplay) return nullptr;
    BotMenuPlan plan;
    plan.mode = options.app.mode;
    plan.buy = options.buy;
    plan.stayInStore = options.stayInStore;
    plan.useRadar = options.useRadar;
    return std::make_unique<AutoplayBot>(s.app.engine(), s.app.content(), *s.timeline, s.app.seed(),
                                         options.accuracy, plan);
}

// What the save file holds now, read back from the disk.
void PrintWalletFile() {
    game::PlayerData::Load();
    const game::PlayerDataModel& wallet = game::PlayerData::Data();
    std::string items;
    for (const auto& [id, count] : wallet.itemList)
        for (const game::ItemKindName& kind : game::kItemKindNames)
            if (kind.id == id) items += " " + std::string(kind.name) + " " + std::to_string(count);
    std::printf("wallet file: %d coins; items:%s\n", wallet.coin, items.empty() ? " none" : items.c_str());
}

// Every panel and text on screen with its box, for the picture's check.
void PrintScreenText(engine::Engine& eng, int height) {
    for (const ScreenEntry& e : ScreenEntries(eng, height))
        std::printf("%s \"%s\" at %d %d %d %d\n", e.kind == ScreenEntry::Kind::Panel ? "panel" : "text",
                    e.name.c_str(), e.box.x, e.box.y, e.box.width, e.box.height);
}

// The screenshot's picture: the window's size, which the app's keys leave
// as it is, since the picture is no player's window.
class PictureScreen : public FrameScreen {
  public:
    explicit PictureScreen(const SdlWindow& window) : window_(window) {}
    int width() const override { return window_.width(); }
    int height() const override { return window_.height(); }

  private:
    const SdlWindow& window_;
};

// A window for the screenshot, and the renderer in it. A report measures what
// a player gets: a shown window, every frame swapped.
bool OpenPicture(const HeadlessOptions& options, Session& s, SdlWindow& window, Presenter& presenter) {
    std::string error;
    if (!window.Open("School (screenshot)", options.width, options.height, options.report,
                     options.app.graphics, error)) {
        std::fprintf(stderr, "cannot open a window for the screenshot (is there a display?): %s\n",
                     error.c_str());
        return false;
    }
    window.SetVsync(false);
    std::printf("graphics: %s on %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!presenter.Init(s.app.fontAtlas(), error)) {
        std::fprintf(stderr, "renderer: %s\n", error.c_str());
        return false;
    }
    return true;
}

void PrintBox(const std::string& name, const std::optional<ScreenBox>& box) {
    if (box)
        std::printf("object \"%s\" at %d %d %d %d\n", name.c_str(), box->x, box->y, box->width, box->height);
    else
        std::printf("object \"%s\" is not in the picture\n", name.c_str());
}

// Where the --view spot's object lands in the picture, for the picture's check.
void PrintViewBox(engine::Engine& eng, const std::string& view, const SdlWindow& window) {
    PrintBox(view, ScreenshotView::BoxOf(eng, view, window.width(), window.height()));
}

// With --carried: whether the machine still holds the player, and where its
// looks land in the picture.
void PrintCarry(engine::Engine& eng, const SdlWindow& window) {
    engine::GameObject* holder = CarriedView::Holder(eng);
    if (!holder) {
        std::printf("no sweeper at work\n");
        return;
    }
    if (CarriedView::Carried(eng)) std::printf("carried by \"%s\"\n", CarriedView::kHolder);
    PrintBox(CarriedView::kHolder, ScreenshotView::BoxAround(*holder, window.width(), window.height()));
}

// The screenshot's frames. With the bot, the run plays unseen: the bot brings
// the player into a running school and lets go before a --view spot, once the
// sweeper has taken the player (--carried), or, with --at-pad, at the first
// think pad it opens; or it plays on until the run is
// over, when the head teacher's catch or the end screens are drawn. Every
// frame drawn is timed; the last is saved.
class ScreenshotFrames {
  public:
    ScreenshotFrames(const HeadlessOptions& options, Session& s, SdlWindow& window, Presenter& presenter,
                     std::unique_ptr<AutoplayBot> bot)
        : options_(options),
          s_(s),
          window_(window),
          presenter_(presenter),
          bot_(std::move(bot)),
          placed_(options.view.empty() && !options.carried) {}

    // Plays until the last frame is drawn; false, with `error`, when its
    // picture could not be written.
    bool Run(Clock::time_point processStart, std::string& error) {
        processStart_ = processStart;
        PictureScreen picture(window_);
        GameFrame frame(s_.app.engine(), s_.app.tape(), picture,
                        {[this](engine::InputFeed*) { return TakeInput(); }, [this] { Draw(); }});
        while (!last_) {
            frameStart_ = Clock::now();
            frame.Run(kFrame);
            if (!saved_) {
                error = error_;
                return false;
            }
        }
        return true;
    }

    int drawn() const { return drawn_; }

    void PrintReport() const {
        std::printf("%s", stats_.Report().c_str());
        const LightingStats& light = presenter_.world().lighting();
        std::printf(
            "world: %d boxes, %d figures, %d sprites, %d particles drawn, %d lamps off; lamp light %s in "
            "%.1f ms, lightmap %s in %.1f ms; screens: %d widgets drawn\n",
            world_.boxesDrawn, world_.figuresDrawn, world_.spritesDrawn, world_.particlesDrawn,
            world_.lampsOff, light.fromCache ? "loaded" : "baked", light.bakeMs,
            light.lightmapFromCache ? "loaded" : "baked", light.lightmapMs, presenter_.widgetsDrawn());
        std::printf(
            "last frame's world: static school (a mesh of %zu vertices) %lld triangles in %d draws, boxes "
            "%lld in %d, figures %lld in %d\n",
            presenter_.world().staticVertices(), static_cast<long long>(world_.staticPass.triangles),
            world_.staticPass.calls, static_cast<long long>(world_.boxPass.triangles), world_.boxPass.calls,
            static_cast<long long>(world_.figurePass.triangles), world_.figurePass.calls);
    }

  private:
    // The hidden window's own events are no player's.
    bool TakeInput() {
        window_.PumpEvents(s_.app.engine().input(), nullptr);
        if (bot_) bot_->BeforeFrame();
        if (Placed()) {
            placed_ = true;
            bot_.reset();
            s_.app.engine().input().ReleaseAll();
        }
        return true;
    }

    // The player now stands where the picture is taken: the bot can let go.
    bool Placed() const {
        const game::YouCanThinkPad* pad = game::YouCanThinkPad::Instance();
        const bool atSpot =
            !placed_ && engine::Time::timeScale() > 0 &&
            (options_.carried ? CarriedView::IntoTheSweepersWay(s_.app.engine())
                              : ScreenshotView::StandBefore(s_.app.engine(), options_.view, kViewDistance));
        const bool atPad = options_.atPad && bot_ && pad && pad->IsShown();
        return atSpot || atPad;
    }

    // A stop (Ctrl-C, SIGTERM) or a replay's end makes this frame the last
    // one, so a picture is still written.
    bool Stopping() const { return StopRequest::Requested() || s_.app.ReplayFinished(); }

    // The bot still plays the run unseen.
    bool Unseen() const {
        const bool over =
            s_.timeline->won || s_.timeline->lost || engine::Time::time() > options_.minutes * 60;
        return bot_ && !over && !Stopping();
    }

    void Draw() {
        if (Unseen()) return;
        const int width = window_.width(), height = window_.height();
        engine::Engine& eng = s_.app.engine();
        const auto t1 = Clock::now();
        if (options_.lampOff && drawn_ + 1 == options_.frames &&
            !SwitchOffLampInView(eng, presenter_.world(), width, height))
            std::printf("no lamp in view to switch off\n");
        world_ = presenter_.DrawWorld(eng, width, height);
        const auto t2 = Clock::now();
        glFinish();
        const auto t3 = Clock::now();
        DrawCount drawnNow = world_.drawn;
        if (!options_.worldOnly) drawnNow += presenter_.DrawScreens(eng, width, height);
        glFinish();
        const auto t4 = Clock::now();
        last_ = ++drawn_ == options_.frames || Stopping();
        // The picture is read before the swap hands the buffer away.
        if (last_ && !SaveScreenshot(options_.screenshot, width, height, error_)) {
            saved_ = false;
            return;
        }
        const auto t5 = Clock::now();
        window_.Swap();
        glFinish();
        const auto t6 = Clock::now();
        // The first frame drawn ends the start-up; the others are the frames a player gets.
        if (drawn_ == 1) {
            stats_.SetStartupMs(Ms(t6 - processStart_));
            return;
        }
        stats_.AddFrame(Ms(t6 - frameStart_ - (t5 - t4)), Ms(t1 - frameStart_));
        stats_.AddSplit(Ms(t3 - t1), Ms(t2 - t1), world_.listsMs, Ms(t4 - t3), Ms(t6 - t5));
        stats_.AddDrawn(drawnNow.triangles, drawnNow.calls);
    }

    const HeadlessOptions& options_;
    Session& s_;
    SdlWindow& window_;
    Presenter& presenter_;
    std::unique_ptr<AutoplayBot> bot_;
    Clock::time_point processStart_, frameStart_;
    FrameStats stats_;
    WorldStats world_;
    int drawn_ = 0;
    bool placed_;
    bool last_ = false, saved_ = true;
    std::string error_;
};

void PrintSummary(const RunTimeline& t, double gameSeconds, bool capped) {
    std::printf(
        "\nsummary: %s after %.1f s of game time; notebooks %d, wrong answers %d, catches %d, revives %d, "
        "detentions %d\n",
        t.won    ? "won"
        : t.lost ? "lost"
        : capped ? "time cap reached"
                 : "stopped",
        gameSeconds, t.notebooks, t.wrongAnswers, t.catches, t.revives, t.detentions);
    std::printf("acted on the player: %s\n", t.ActedLine().c_str());
}
}  // namespace

int RunSimulation(const HeadlessOptions& options, Clock::time_point started) {
    Session s;
    if (!StartSession(options, s)) return 1;
    std::unique_ptr<AutoplayBot> bot = MakeBot(options, s);
    FrameStats stats;
    long frames = 0;
    const double capSeconds = options.minutes * 60.0;
    // Real time runs on while the quiz or a screen stops the game; bound it too.
    const double realCap = capSeconds * 4 + 60;
    bool first = true;
    int reportedHour = 0;
    // A replay plays the bot's taps back, so it ends where the bot's run did.
    RunEnd end(bot != nullptr || s.app.tape().replaying());
    FixedScreen screen(options.width, options.height);
    // Headless, the bot's taps are the frame's device events (it never plays a replay).
    auto botTaps = [&bot](engine::InputFeed*) {
        if (bot) bot->BeforeFrame();
        return true;
    };
    GameFrame frame(s.app.engine(), s.app.tape(), screen, {botTaps, nullptr});
    while (engine::Time::time() < capSeconds && engine::Time::unscaledTime() < realCap &&
           !StopRequest::Requested() && !s.app.ReplayFinished()) {
        auto t0 = Clock::now();
        frame.Run(kFrame);
        ++frames;
        double ms = Ms(Clock::now() - t0);
        if (first) stats.SetStartupMs(Ms(Clock::now() - started));
        first = false;
        if (options.report) {
            stats.AddFrame(ms, ms);
            // Long runs say how much they hold as they go, so a leak shows.
            const int hour = static_cast<int>(engine::Time::time() / 3600.0);
            if (hour > reportedHour) {
                reportedHour = hour;
                std::printf("report: game hour %d, resident memory %.1f MB\n", hour,
                            FrameStats::ResidentMemoryMb());
                std::fflush(stdout);
            }
        }
        if (end.Over(*s.timeline, kFrame)) break;
    }
    s.app.Stop();
    bool capped = !s.timeline->won && !s.timeline->lost && !StopRequest::Requested();
    PrintSummary(*s.timeline, engine::Time::time(), capped);
    std::printf("wall time: %.1f s for %ld frames\n", Ms(Clock::now() - started) / 1000, frames);
    PrintWalletFile();
    if (options.report) std::printf("%s", stats.Report().c_str());
    return 0;
}

int RunScreenshot(const HeadlessOptions& options, Clock::time_point processStart) {
    Session s;
    if (!StartSession(options, s)) return 1;
    // Before a run plays for a picture of nothing.
    if (!options.view.empty())
        if (auto refused = ScreenshotView::RefuseSpot(*s.app.content().level, options.view)) {
            std::fprintf(stderr, "%s\n", refused->c_str());
            return 2;
        }
    SdlWindow window;
    Presenter presenter;
    if (!OpenPicture(options, s, window, presenter)) return 1;
    ScreenshotFrames frames(options, s, window, presenter, MakeBot(options, s));
    std::string error;
    if (!frames.Run(processStart, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    s.app.Stop();
    std::printf("wrote %s (%dx%d) after %d frames\n", options.screenshot.c_str(), window.width(),
                window.height(), frames.drawn());
    PrintScreenText(s.app.engine(), window.height());
    if (!options.view.empty()) PrintViewBox(s.app.engine(), options.view, window);
    if (options.carried) PrintCarry(s.app.engine(), window);
    PrintWorldMarks(s.app.engine(), presenter.world());
    if (options.report) frames.PrintReport();
    return 0;
}

}  // namespace app
