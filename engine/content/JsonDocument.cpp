/*
 * Turns JSON text into a document through nlohmann's SAX interface, which reports values as events
 * and leaves the storing to the receiver. The builder places each value under its root and keeps a
 * stack of the containers still open, from which it can spell out the path being read. A repeated
 * key or a parser complaint records an error and returns false, which ends the parse. The result
 * is that error if there is one, otherwise the document, moved out.
 */
#include "engine/content/JsonDocument.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// nlohmann reports a byte offset; players and designers count lines.
std::string PlaceOf(std::string_view text, std::size_t byte) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The part of nlohmann's message after its own "... column N: " prefix.
std::string_view DetailOf(std::string_view what) {
    std::size_t at = what.find("column ");
    if (at == std::string_view::npos) return what;
    std::size_t colon = what.find(": ", at);
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

// Builds the document event by event, so that it knows the path of every
// value while it is read.
class Builder {
  public:
    Builder(std::string_view fileName, std::string_view text) : fileName_(fileName), text_(text) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Add(Json(v)); }
    bool string(Json::string_t& v) { return Add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Add(Json(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& k) {
        Frame& frame = stack_.back();
        // An earlier key's value is already stored when the next key arrives, so looking in the
        // open object finds a repeat.
        if (frame.value->contains(k)) {
            // Set before Path() runs, so that the reported path ends in the repeated key.
            frame.key = k;
            error_ = ContentError::At(fileName_, Path(), "the key appears twice in one object");
            return false;
        }
        frame.key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The position counts bytes read, so the last one is at position - 1. Zero is kept apart
        // because the unsigned subtraction would wrap.
        std::string place = PlaceOf(text_, position == 0 ? 0 : position - 1);
        if (e.id == 406) {  // number overflow
            std::string path = Path();
            error_ = ContentError::At(fileName_, path.empty() ? place : place + ": " + path,
                                      "the number is out of range");
        } else {
            error_ = ContentError::At(fileName_, place, DetailOf(e.what()));
        }
        return false;
    }

    ContentResult<Json> Result() && {
        if (error_) return *error_;
        return std::move(root_);
    }

  private:
    struct Frame {
        // Points into root_ and stays valid while the frame is open: a parent takes no further
        // value until its child closes.
        Json* value;
        std::string key;  // the key being read, in an object
    };

    // "a.b[2].c": the place the next value goes to.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            if (frame.value->is_object()) {
                if (!path.empty()) path += '.';
                path += frame.key;
            } else {
                // An array holds its open child already; the innermost one is
                // about to take its next value.
                const std::size_t size = frame.value->size();
                // With doors[3] open, doors holds four elements and 4 - 1 gives 3. If doors is
                // innermost and holds three, its next value is [3] too.
                path += '[' + std::to_string(i + 1 < stack_.size() ? size - 1 : size) + ']';
            }
        }
        return path;
    }

    Json* Place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = stack_.back();
        if (frame.value->is_object()) return &((*frame.value)[frame.key] = std::move(value));
        frame.value->push_back(std::move(value));
        return &frame.value->back();
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        stack_.push_back(Frame{Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::string_view fileName_, text_;
    Json root_;
    std::vector<Frame> stack_;
    std::optional<ContentError> error_;
};

}  // namespace

ContentResult<Json> ParseJsonDocument(std::string_view fileName, std::string_view text) {
    Builder builder(fileName, text);
    // The returned flag can be ignored, since the events that return false set error_ first.
    Json::sax_parse(text, &builder);
    return std::move(builder).Result();
}

}  // namespace engine
