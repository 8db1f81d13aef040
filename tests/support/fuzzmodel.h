#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

// Scaffolding shared by the fuzz targets, most of all those that feed reply
// items to the models.
namespace fuzzmodel {

// For LLVMFuzzerInitialize: a QCoreApplication for the models' QObjects and
// a message handler that drops the models' debug lines. The time zone is
// pinned first: unset, the C library reads it anew for every log line's time
// stamp.
void start(int* argc, char*** argv);

// At the end of every input: empties the traffic log. An input then frees
// all it allocated, and libFuzzer runs its costly leak search (the input
// again, then the whole heap) only after an input that really kept memory.
void endInput();

// Aborts with "<target>: <what>" when ok is false, so the fuzzer reports it.
void check(bool ok, const char* what);

// One input line as the hub hands it over: "BLOCK/rest", or "M BLOCK/rest"
// for a meter item.
struct Line
{
    bool meter = false;
    QString token; // the line without "M "
    QString block; // upper-cased; the whole token when it has no "/"
    QString rest;  // after the first "/", empty when it has none
};
Line parse(const QString& line);

// The input as UTF-8, split at LF, each line without a trailing CR.
void forEachLine(const uint8_t* data, size_t size, const std::function<void(const QString& line)>& handle);

} // namespace fuzzmodel
