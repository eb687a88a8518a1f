/*
 * Turns the item catalogue's text into an ItemDefine. Load and Parse differ only in where the text
 * comes from; both hand it to Read, which makes an item of the class each entry names, fills it
 * and files it under its kind. Rule breaches are recorded on the reader while reading goes on, and
 * Finish decides at the end whether the caller gets the catalogue or an error.
 */
#include "game/content/ItemCatalogueFile.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/content/ContentReader.h"
#include "engine/core/GameObject.h"
#include "game/items/AnyItem.h"
#include "game/items/ItemModels.h"
#include "game/items/PartModel.h"
#include "game/player/Alarm.h"
#include "game/player/Food.h"
#include "game/player/Scissors.h"

namespace game::ItemCatalogueFile {

namespace {

// Same order as kItemKindNames, because Read uses the index found here to look up the kind's id
// there.
constexpr std::array<std::string_view, 8> kKindNames = {
    kItemKindNames[0].name, kItemKindNames[1].name, kItemKindNames[2].name, kItemKindNames[3].name,
    kItemKindNames[4].name, kItemKindNames[5].name, kItemKindNames[6].name, kItemKindNames[7].name,
};
// The position is the number MakeItem switches on: "Food" is index 2 and so case 2. A new class
// needs a name here and a case there.
constexpr std::array<std::string_view, 4> kClassNames = {"AnyItem", "Alarm", "Food", "Scissors"};

std::shared_ptr<Item> MakeItem(int classIndex) {
    switch (classIndex) {
        case 1:
            return std::make_shared<Alarm>();
        case 2:
            return std::make_shared<Food>();
        case 3:
            return std::make_shared<Scissors>();
        default:
            return std::make_shared<AnyItem>();
    }
}

// An item lying in the world shows its model, standing on the spot.
engine::Prefab ModelOf(const std::string& look) {
    // Looked up once, here; the builder keeps the result and attaches it to each object made from
    // the prefab.
    auto model = ItemModels::Of(look);
    return engine::Prefab{look, [model](engine::GameObject& object) { AttachModel(object, model); }};
}

std::string RequiredText(engine::ContentObject& entry, std::string_view key) {
    std::string text = entry.String(key);
    if (text.empty()) entry.Fail(key, "must not be empty");  // a missing field was reported first
    return text;
}

engine::ContentResult<std::shared_ptr<ItemDefine>> Read(engine::ContentReader& reader) {
    auto define = std::make_shared<ItemDefine>();
    // One flag per kind, used twice: to catch a second entry of a kind, and after the loop to find
    // kinds with no entry.
    std::array<bool, kKindNames.size()> listed{};
    engine::ContentObject root = reader.Root();
    std::vector<engine::ContentObject> entries = root.Objects("items");
    for (engine::ContentObject& entry : entries) {
        const int kind = entry.OneOf("kind", kKindNames);
        if (!reader.failed() && listed[static_cast<size_t>(kind)])
            entry.Fail("kind", "each kind is listed once");
        listed[static_cast<size_t>(kind)] = true;
        std::shared_ptr<Item> item = MakeItem(entry.OneOf("class", kClassNames));
        item->itemName = RequiredText(entry, "name");
        item->itemDesscription = RequiredText(entry, "description");
        item->itemShortDesscription = RequiredText(entry, "shortDescription");
        item->price = entry.Int("price");
        if (item->price < 0) entry.Fail("price", "must not be negative");
        item->icon = RequiredText(entry, "icon");
        const std::string model = RequiredText(entry, "model");
        // An empty name has already been reported by RequiredText, so only a name that is present
        // is looked up.
        if (!model.empty() && !ItemModels::Knows(model))
            entry.Fail("model", "\"" + model + "\" is not a model of an item the game can build");
        item->model = ModelOf(model);
        item->interactSound = RequiredText(entry, "sound");
        define->itemDefines.Add(kItemKindNames[static_cast<size_t>(kind)].id, std::move(item));
    }
    for (size_t i = 0; i < listed.size(); ++i)
        if (!listed[i])
            root.Fail("items", "every kind needs an entry; " + std::string(kKindNames[i]) + " has none");
    if (auto error = reader.Finish()) return *error;
    // Comes after the last Add, and only for a file that was accepted.
    define->itemDefines.Load();
    return define;
}

}  // namespace

engine::ContentResult<std::shared_ptr<ItemDefine>> Load(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

engine::ContentResult<std::shared_ptr<ItemDefine>> Parse(std::string_view text) {
    // There is no path here, so the usual file name is handed over in its place.
    return engine::ReadContentText(kFileName, text, Read);
}

}  // namespace game::ItemCatalogueFile
