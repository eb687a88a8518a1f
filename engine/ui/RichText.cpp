#include "engine/ui/RichText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::ui {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `<name=value>` gives the value of a tag called `name`, quotes stripped.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    if (tag.size() <= name.size() + 1 || tag[name.size()] != '=' ||
        !EqualsIgnoreCase(tag.substr(0, name.size()), name))
        return std::nullopt;
    std::string_view value = tag.substr(name.size() + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    return value;
}

// A plain decimal number ("12", "0.5", "1e2"): no sign, spaces, hex, inf or
// nan. Read with strtof, as not every standard library reads floats with
// from_chars yet.
std::optional<float> ParseSize(std::string_view value) {
    if (value.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
        value.find_first_of("0123456789.") != 0)
        return std::nullopt;
    const std::string text(value);
    char* end = nullptr;
    const float size = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(size) || size <= 0) return std::nullopt;
    return size;
}

class Parser {
  public:
    std::vector<TextSpan> Run(std::string_view markup) {
        for (size_t i = 0; i < markup.size();) {
            if (markup[i] == '<') {
                const size_t close = markup.find('>', i + 1);
                if (close != std::string_view::npos && Apply(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Not a tag we know: the '<' (or any other byte) is plain text.
            current_ += markup[i++];
        }
        Flush();
        return std::move(spans_);
    }

  private:
    // Applies a tag's effect; false when the tag is not a valid one.
    bool Apply(std::string_view tag) {
        if (EqualsIgnoreCase(tag, "br") || EqualsIgnoreCase(tag, "br/") || EqualsIgnoreCase(tag, "br /")) {
            current_ += '\n';
            return true;
        }
        if (EqualsIgnoreCase(tag, "s")) return Push([&] { ++strikeDepth_; });
        if (EqualsIgnoreCase(tag, "/s")) return strikeDepth_ > 0 && Push([&] { --strikeDepth_; });
        if (EqualsIgnoreCase(tag, "/color")) return !colors_.empty() && Push([&] { colors_.pop_back(); });
        if (EqualsIgnoreCase(tag, "/size")) return !sizes_.empty() && Push([&] { sizes_.pop_back(); });
        if (auto value = ValueOf(tag, "color")) {
            const std::optional<Color> color =
                value->front() == '#' ? Color::FromHex(*value) : Color::FromName(*value);
            return color && Push([&] { colors_.push_back(*color); });
        }
        if (auto value = ValueOf(tag, "size")) {
            const std::optional<float> size = ParseSize(*value);
            return size && Push([&] { sizes_.push_back(*size); });
        }
        return false;
    }

    // Ends the span in the old style, then changes the style.
    template <class Change>
    bool Push(Change change) {
        Flush();
        change();
        return true;
    }

    void Flush() {
        if (current_.empty()) return;
        TextStyle style;
        if (!colors_.empty()) style.color = colors_.back();
        if (!sizes_.empty()) style.size = sizes_.back();
        style.strikethrough = strikeDepth_ > 0;
        // Neighbouring spans in one style (around a tag that changed nothing
        // visible) are merged, so runs stay as long as they can be.
        if (!spans_.empty() && spans_.back().style == style)
            spans_.back().text += current_;
        else
            spans_.push_back({std::move(current_), style});
        current_.clear();
    }

    std::vector<TextSpan> spans_;
    std::string current_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int strikeDepth_ = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) {
    return Parser().Run(markup);
}

}  // namespace engine::ui
