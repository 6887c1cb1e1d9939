// The six table kinds of the Decoder. All are hash tables read only by exact
// byte-wise key; they are filled once from constant rows and never change.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/records.h"

struct TableKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct TableKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

// A unique-key table: the first row of a key wins, later rows of it are dropped.
template <typename Value>
class UniqueTable {
public:
    // Returns the value of an exactly matching key, or null.
    const Value* find(std::string_view key) const {
        auto it = Entries.find(key);
        return it == Entries.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view key) const { return Entries.find(key) != Entries.end(); }
    size_t size() const { return Entries.size(); }

    void insertFirst(const char* key, const Value& value) {
        std::string_view k(key);
        if (Entries.find(k) == Entries.end()) Entries.emplace(std::string(k), value);
    }
    void reserve(size_t n) { Entries.reserve(n); }

private:
    std::unordered_map<std::string, Value, TableKeyHash, TableKeyEqual> Entries;
};

using StringMap = UniqueTable<std::string>;
using IntMap = UniqueTable<int32_t>;
using TypeCodeMap = UniqueTable<TypeCodeInfo>;
using YearWindowMap = UniqueTable<YearWindow>;
using FluidRowMap = UniqueTable<std::vector<FluidRow>>;

// Text to several texts. The order of a key's values is fixed by the row index
// i at which each later row arrives: up to 20 it goes right after the key's
// first value, from 21 on right before the current first value.
class StringMultimap {
public:
    const std::vector<std::string>* find(std::string_view key) const {
        auto it = Entries.find(key);
        return it == Entries.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view key) const { return Entries.find(key) != Entries.end(); }
    size_t keyCount() const { return Entries.size(); }
    size_t valueCount() const {
        size_t n = 0;
        for (const auto& e : Entries) n += e.second.size();
        return n;
    }

    void insertAt(size_t rowIndex, const char* key, const char* value) {
        std::string_view k(key);
        auto it = Entries.find(k);
        if (it == Entries.end()) {
            Entries.emplace(std::string(k), std::vector<std::string>{value});
            return;
        }
        std::vector<std::string>& values = it->second;
        if (rowIndex <= 20) {
            values.insert(values.begin() + 1, value);
        } else {
            values.insert(values.begin(), value);
        }
    }

private:
    std::unordered_map<std::string, std::vector<std::string>, TableKeyHash, TableKeyEqual> Entries;
};

// Builders: one pass over a table's rows in their listed order.
void buildStringMap(StringMap& table, RowSpan<StringRow> rows);
void buildStringMultimap(StringMultimap& table, RowSpan<StringRow> rows);
void buildIntMap(IntMap& table, RowSpan<IntRow> rows);
void buildTypeCodeMap(TypeCodeMap& table, RowSpan<TypeCodeRow> rows);
void buildYearWindowMap(YearWindowMap& table, RowSpan<YearWindowRow> rows);
void buildFluidRowMap(FluidRowMap& table, RowSpan<FluidRecordRow> rows);
