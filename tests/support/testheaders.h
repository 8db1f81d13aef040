#pragma once

// The product's precompiled headers and those most tests add, compiled once
// for all test programs (they reuse the test support's, see CMakeLists.txt).

#include "qtheaders.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
