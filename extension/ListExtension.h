// Small operations on lists, queues and dictionaries. Every random draw goes through the engine's
// seeded generator; operations on an empty list give the item type's empty value.
#pragma once

#include "engine/core/Random.h"

#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

namespace KeloExtension::ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(RandomIndex(list))];
}

template <class T>
T FirstElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T PopFirstElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    T item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

template <class T>
T PopLastElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    auto at = list.begin() + RandomIndex(list);
    T item = std::move(*at);
    list.erase(at);
    return item;
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
}

// Up to `count` random items. Without repeats every position of `list` is used at most once;
// with repeats the result has exactly `count` items, and each run of `list.size()` draws uses
// every position once.
template <class T>
std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
    std::vector<T> pool = list;
    std::vector<T> result;
    if (pool.empty()) return result;
    while (count > 0) {
        result.push_back(PopRandomElement(pool));
        --count;
        if (pool.empty()) {
            if (!allowRepeat) break;
            pool = list;
        }
    }
    return result;
}

// The items in random order; `list` is left as it is.
template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
    std::vector<T> pool = list;
    std::vector<T> result;
    result.reserve(pool.size());
    while (!pool.empty()) result.push_back(PopRandomElement(pool));
    return result;
}

template <class T>
void Add(std::vector<T>& list, const std::vector<T>& additionList) {
    list.insert(list.end(), additionList.begin(), additionList.end());
}

template <class T>
std::queue<T> ToQueue(const std::vector<T>& list) {
    std::queue<T> queue;
    for (const T& item : list) queue.push(item);
    return queue;
}

// The queue's items in dequeue order; the queue is left as it is.
template <class T>
std::vector<T> ValueList(std::queue<T> queue) {
    std::vector<T> list;
    list.reserve(queue.size());
    while (!queue.empty()) {
        list.push_back(std::move(queue.front()));
        queue.pop();
    }
    return list;
}

// The dictionary's values in its own order.
template <class Map>
    requires requires { typename Map::mapped_type; }
std::vector<typename Map::mapped_type> ValueList(const Map& dict) {
    std::vector<typename Map::mapped_type> list;
    list.reserve(dict.size());
    for (const auto& [key, value] : dict) list.push_back(value);
    return list;
}

template <class Map>
    requires requires { typename Map::key_type; }
std::unordered_set<typename Map::key_type> KeyHashset(const Map& dict) {
    std::unordered_set<typename Map::key_type> keys;
    for (const auto& [key, value] : dict) keys.insert(key);
    return keys;
}

} // namespace KeloExtension::ListExtension
