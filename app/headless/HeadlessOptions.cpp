/*
 * Turns the command line into a HeadlessOptions, or into an error text and no options. Each flag
 * is offered to the shared parser first and only then matched here, while the argument reader
 * fetches the values, checks their ranges and holds the error. Rules between flags wait until the
 * loop is over, so the order in which the flags were typed does not matter to them.
 */
#include "app/headless/HeadlessOptions.h"

namespace app {

std::string HeadlessOptions::Usage() {
    // The ranges in this text are written out by hand and have to agree with the limits in Parse.
    // The shared options add their own part at the end.
    return std::string(
               "usage: school_headless [options]\n"
               "  --help              this list\n"
               "  --autoplay          the bot plays the run\n"
               "  --accuracy A        share of right answers the bot gives, 0 to 1\n"
               "  --mode story|endless\n"
               "  --minutes M         cap on game time, 0.01 to 1440 (a day)\n"
               "  --ads reward|none   every rewarded advertisement is there and watched, or none is\n"
               "  --screenshot FILE   render frames in a window and write the last one as a PNG\n"
               "  --frames N          frames for the screenshot, 1 to 1000000\n"
               "  --view SPOT         with --autoplay, the screenshot stands before a spot of the school\n"
               "                      (SPOT:behind stands behind it, as inside an exit)\n"
               "  --size WxH          the screen size\n"
               "  --report            frame times, start-up time and peak memory\n"
               "  --buy ARTICLE       the bot buys an article in the store first (Soda, Expulsion, ...)\n"
               "  --coins N           coins added to the wallet for the run, 0 to 1000000000\n"
               "  --stay-in-store     the bot stops in the open store\n"
               "  --use-radar         the bot switches the radar on while it is free\n"
               "  --lamp-off          the nearest lamp on screen goes out before the last frame\n"
               "  --world-only        the screenshot draws the school alone, without the screens over it\n"
               "  --at-pad            with --autoplay, the screenshot shows the first notebook's think "
               "pad\n"
               "  --carried           with --autoplay, the screenshot shows the sweeper carrying the player "
               "off\n") +
           CommonUsage();
}

std::optional<HeadlessOptions> HeadlessOptions::Parse(int argc, char** argv, std::string& error) {
    HeadlessOptions o;
    // Needed because the mode's value alone cannot tell an explicit --mode from the default; the
    // replay check asks for exactly that.
    bool modeGiven = false;
    ArgReader args(argc, argv);
    while (!args.Done()) {
        const std::string flag = args.NextFlag();
        // A flag taken here never reaches the chain below, so a name used by the shared options
        // cannot be given a second meaning there.
        if (ParseCommonOption(args, flag, o.app)) continue;
        if (flag == "--help" || flag == "-h") {
            // Help does not end the loop: the flags after it are still read, and an error among
            // them still makes the parse fail.
            o.help = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--report") {
            o.report = true;
        } else if (flag == "--stay-in-store") {
            o.stayInStore = true;
        } else if (flag == "--lamp-off") {
            o.lampOff = true;
        } else if (flag == "--world-only") {
            o.worldOnly = true;
        } else if (flag == "--at-pad") {
            o.atPad = true;
        } else if (flag == "--carried") {
            o.carried = true;
        } else if (flag == "--use-radar") {
            o.useRadar = true;
        } else if (flag == "--buy") {
            // When no value comes back the field keeps its default. The same holds for the other
            // flags that take a value, and the error is dealt with once, after the loop.
            if (auto v = args.Text("an article of the store")) o.buy = *v;
        } else if (flag == "--coins") {
            // The upper limit fits a 32-bit int, which ends at 2147483647, so the cast loses
            // nothing. A higher limit would have to mind that.
            if (auto v = args.WholeNumber(0, 1000000000)) o.app.coins = int(*v);
        } else if (flag == "--accuracy") {
            if (auto v = args.Number(0, 1)) o.accuracy = float(*v);
        } else if (flag == "--minutes") {
            // The lower limit of 0.01 minutes is 0.6 seconds of game time, so a run cannot be
            // given a cap of zero.
            if (auto v = args.Number(0.01, 1440)) o.minutes = float(*v);
        } else if (flag == "--frames") {
            if (auto v = args.WholeNumber(1, 1000000)) o.frames = int(*v);
        } else if (flag == "--mode") {
            modeGiven = true;
            // The choice comes back as its place in the list: story is 0 and endless is 1.
            // Reordering the list would change what is stored.
            if (auto v = args.Choice({"story", "endless"})) o.app.mode = *v;
        } else if (flag == "--view") {
            if (auto v = args.Text("a spot of the school")) o.view = *v;
        } else if (flag == "--ads") {
            // Kept as text rather than as a number so that an empty string can mean that the flag
            // was not given, which the replay check relies on.
            if (auto v = args.Choice({"reward", "none"})) o.app.ads = *v == 0 ? "reward" : "none";
        } else if (flag == "--screenshot") {
            if (auto v = args.Text("a PNG file")) o.screenshot = *v;
        } else if (flag == "--size") {
            if (auto v = args.Size(16384)) std::tie(o.width, o.height) = *v;
        } else {
            args.FailUnknown();
        }
    }
    // A fault in a single argument is reported before any clash between flags, as the checks below
    // would otherwise judge half-read options.
    if (!args.error().empty()) {
        error = args.error();
        return std::nullopt;
    }
    // Both would drive the player. This comes before the check of the recording's own values, so a
    // line that breaks both rules gets this message.
    if (!o.app.replay.empty() && o.autoplay) {
        error = "--replay plays the recorded input: it cannot be used with --autoplay";
        return std::nullopt;
    }
    if (!o.app.replay.empty()) {
        // A replay plays with what its recording started from; any other value
        // would be ignored or would make the run go another way.
        const char* own = modeGiven            ? "--mode"
                          : o.app.coins > 0    ? "--coins"
                          : !o.app.ads.empty() ? "--ads"
                                               : nullptr;
        // Just one flag is named, the first in the order mode, coins, ads: with --ads none and
        // --coins 5 beside a replay, the message speaks of --coins. Coins count as given only
        // above 0, so --coins 0 passes, adding nothing to the wallet.
        if (own) {
            error = std::string(own) + " is the recording's own: it cannot be used with --replay";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
