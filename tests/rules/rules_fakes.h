#pragma once

#include "rules/game_sources.h"

#include <QMap>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <random>

// Game.ini as a table of integers, recording every read in order.
class TableIni final : public rules::IniSource {
public:
    // A catalogue of `categories` categories of `items` items each.
    TableIni(int categories, int items);

    TableIni& set(const QString& section, const QString& key, int value);
    int integer(const QString& section, const QString& key) const override;
    QString text(const QString& section, const QString& key) const override;

    mutable QStringList reads; // "Section/Key"

private:
    QMap<QString, int> values_;
};

// Draws the numbers a test lists, in order; a draw outside its range or past
// the list fails the test.
class ScriptedRandom final : public rules::RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
    int below(int n) override;
    bool used() const { return draws_.empty(); }

private:
    std::deque<int> draws_;
};

// Draws 0, 1, 2 ... each modulo its range, so draws in a row differ.
class CountingRandom final : public rules::RandomSource {
public:
    int below(int n) override { return n <= 0 ? 0 : next_++ % n; }

private:
    int next_ = 0;
};

// A seeded generator for tests that look at many boards.
class SeededRandom final : public rules::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int below(int n) override { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};
