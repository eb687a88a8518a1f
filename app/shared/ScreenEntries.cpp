/*
 * Lays out each canvas, then lists its active top-level panels followed by its drawn texts, so
 * entries keep the canvas order. UI rectangles count y upward from the bottom, so both kinds of
 * box are flipped against `height`.
 */
#include "app/shared/ScreenEntries.h"

#include <algorithm>

namespace app {

std::vector<ScreenEntry> ScreenEntries(engine::Engine& eng, int height) {
    std::vector<ScreenEntry> entries;
    for (engine::ui::Canvas* canvas : eng.canvases().Ordered()) {
        // The rectangles read below come from this layout pass.
        canvas->UpdateLayout();
        for (size_t i = 0; i < canvas->root().childCount(); ++i) {
            const engine::ui::Widget& panel = *canvas->root().GetChild(i);
            if (!panel.activeInHierarchy()) continue;
            const engine::ui::Rect r = panel.ScreenRect();
            entries.push_back({ScreenEntry::Kind::Panel,
                               panel.name(),
                               {int(r.x), int(float(height) - r.yMax()), int(r.width), int(r.height)}});
        }
        for (const engine::ui::DrawCommand& cmd : canvas->BuildDrawList()) {
            if (cmd.kind != engine::ui::DrawCommand::Kind::Text || cmd.runs.empty()) continue;
            // Inverted bounds, so the first run sets all four.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            std::string text;
            for (const engine::ui::DrawTextRun& run : cmd.runs) {
                text += (text.empty() ? "" : " ") + run.text;
                x0 = std::min(x0, run.origin.x);
                x1 = std::max(x1, run.origin.x + run.width);
                // Origin y is the baseline: at size 20 and y 100 the box spans 94 to 116.
                y0 = std::min(y0, run.origin.y - run.fontSize * 0.3f);
                y1 = std::max(y1, run.origin.y + run.fontSize * 0.8f);
            }
            entries.push_back({ScreenEntry::Kind::Text,
                               text,
                               {int(x0), int(float(height) - y1), int(x1 - x0), int(y1 - y0)}});
        }
    }
    return entries;
}

}  // namespace app
