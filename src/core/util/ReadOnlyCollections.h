#pragma once

#include <map>
#include <stdexcept>
#include <vector>

namespace Quorvane {

/// A read-only view of a map that someone else owns.
template <class TKey, class TValue>
class CDictionary {
public:
    explicit CDictionary(const std::map<TKey, TValue>* dictionaryToWrap) : _map(dictionaryToWrap) {
        if (!_map) throw std::invalid_argument("dictionaryToWrap");
    }

    size_t Count() const { return _map->size(); }
    bool ContainsKey(const TKey& key) const { return _map->contains(key); }
    const TValue& operator[](const TKey& key) const { return _map->at(key); }
    auto begin() const { return _map->begin(); }
    auto end() const { return _map->end(); }

private:
    const std::map<TKey, TValue>* _map;
};

/// A read-only view of a list that someone else owns.
template <class T>
class CList {
public:
    explicit CList(const std::vector<T>& list) : _list(&list) {}

    size_t Count() const { return _list->size(); }
    const T& operator[](size_t index) const { return _list->at(index); }
    auto begin() const { return _list->begin(); }
    auto end() const { return _list->end(); }

private:
    const std::vector<T>* _list;
};

}  // namespace Quorvane
