#pragma once

#include <QPointer>
#include <QQmlContext>

// The declarative engine's root context, set by start-up before the file
// lists exist. Without one (tests, fuzzers) nothing is published; the guard
// turns null when the engine goes first.
extern QPointer<QQmlContext> rootContext;
