#pragma once

#include "engine/scene/Handle.h"

#include <algorithm>
#include <optional>
#include <vector>

// The decorations of one kind on a cat, by item id. They are listed, and so stored and stacked, in the order in which
// they were added, except that a new one takes the place that was freed last.
template <class Decoration>
class DecorationMap {
public:
    // Null when the cat does not wear it.
    Decoration* Find(int id) const {
        const auto place = std::ranges::find(places, id, &Place::id);
        return place == places.end() ? nullptr : place->decoration.Get();
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Place& place : places) {
            if (place.id)
                ids.push_back(*place.id);
        }
        return ids;
    }

    void Add(int id, Decoration& decoration) {
        if (freed.empty()) {
            places.push_back({id, decoration});
            return;
        }
        places[freed.back()] = {id, decoration};
        freed.pop_back();
    }

    void Remove(int id) {
        const auto place = std::ranges::find(places, id, &Place::id);
        if (place == places.end())
            return;
        *place = {};
        freed.push_back(place - places.begin());
    }

private:
    struct Place {
        std::optional<int> id;
        Engine::Handle<Decoration> decoration;
    };

    std::vector<Place> places;
    std::vector<std::size_t> freed;
};
