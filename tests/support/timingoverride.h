#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

// Shortens (or lengthens) timings for as long as it lives and puts every one
// back when it goes, also when a failed check leaves the test function early:
// one test's timings never leak into the next.
//
//     const TimingOverride fast{{timing::hubTickMs, 5}, {timing::sendPacingMs, 0}};
//
// A test class that sets its timings in init() holds one as a member and
// calls set() there and restore() in cleanup().
class TimingOverride
{
public:
    struct Value
    {
        int& value;
        int replacement;
    };

    TimingOverride() = default;
    TimingOverride(std::initializer_list<Value> values)
    {
        for (const Value& v : values)
            set(v.value, v.replacement);
    }
    ~TimingOverride() { restore(); }
    TimingOverride(const TimingOverride&) = delete;
    TimingOverride& operator=(const TimingOverride&) = delete;

    // Each value keeps the first saved original, however often it is set.
    void set(int& value, int replacement)
    {
        m_saved.emplace_back(&value, value);
        value = replacement;
    }

    // Puts the originals back, the last set first.
    void restore()
    {
        while (!m_saved.empty()) {
            *m_saved.back().first = m_saved.back().second;
            m_saved.pop_back();
        }
    }

private:
    std::vector<std::pair<int*, int>> m_saved;
};
