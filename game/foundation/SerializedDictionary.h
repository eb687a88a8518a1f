#pragma once
// A dictionary that also stores itself as two parallel lists, index i of
// keyData belonging to index i of valueData. Derive a concrete type to give
// it a stored form.
#include <vector>

#include "game/foundation/OrderedDictionary.h"

namespace game {

template <class TKey, class TValue>
class SerializedDictionary : public OrderedDictionary<TKey, TValue> {
  public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    virtual ~SerializedDictionary() = default;

    // From the lists: a repeated key takes the later value, and the surplus of
    // the longer list is ignored.
    void OnAfterDeserialize() {
        this->clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->Set(keyData[i], valueData[i]);
    }

    // To the lists, in the dictionary's order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
};

}  // namespace game
