#pragma once

#include <QList>
#include <QString>
#include <QVector>

// One entry of the virtual device's parameter table: the key in protocol form
// and the value exactly as a device sends it after the colon (names keep their
// double quotes). A plain value: an engine builds some 700 for every table.
class Settings
{
public:
    Settings(const QString& key, const QString& value);

    QString key;
    QString value;
};

// One entry of a simulation list: a table key mirrored with the value read as
// a level, a switch or a mix number.
class MeterSettings
{
public:
    MeterSettings(const QString& key, const QString& value);

    // Fixed: the engine indexes the lists by key.
    const QString key;
    QString value;
    double level = 0.0;
    bool isOn = false;
    qint32 number = 0;
};

// The virtual device's parameter table and the fixed parts of its simulation
// lists. Builders return entries without a parent: the caller owns them.
namespace vtcpsettings {

struct Entry
{
    QString key;
    QString value;
};

constexpr int firstModel = 1;
constexpr int lastModel = 8;
constexpr int stageBoxModel = 8;
constexpr int commonEntryCount = 697;

// Identity of a model 1..8 (NAME, MODELNAME, [DANTENAME,] SERIAL); empty for
// any other number.
QVector<Entry> identityEntries(int model);
// The stage box's parameter set with its defaults, the same for every model.
QVector<Entry> commonEntries();
// Identity followed by the common entries: 701 for the stage box, 700 else.
// Built once per model; the copies share their strings.
QVector<Entry> tableEntries(int model);

QList<Settings*> makeTable(int model);

// Fixed simulation lists: twelve meter points, the four input selects, the
// four output routings (number 1..4), the limiter switches and thresholds.
QList<MeterSettings*> makeMeterList();
QList<MeterSettings*> makeSelList();
QList<MeterSettings*> makeRoutingList();
QList<MeterSettings*> makeLimitEnableList();
QList<MeterSettings*> makeLimitThreList();

// Lists mirrored from the table: entries whose key ends with the suffix
// (ignoring case), in table order. Faders and trims carry the value as a
// level, mutes carry it as a switch.
QList<MeterSettings*> makeFaderList(const QList<Settings*>& table);
QList<MeterSettings*> makeMuteList(const QList<Settings*>& table);
QList<MeterSettings*> makeTrimList(const QList<Settings*>& table);

// First entry whose key equals key; the login compares case-sensitively.
Settings* find(const QList<Settings*>& table, const QString& key,
               Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// Value read as a number; 0.0 for a non-number, infinity or NaN.
double levelOf(const QString& value);

} // namespace vtcpsettings
