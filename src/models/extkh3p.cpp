/*
 * Turns the reply items of the four areas into stored values and change signals, and the edits
 * made on the screens into SET and GET texts. Reports enter m_areas through receivedDataArea, and
 * the list getters flatten that table for the properties. The setters read m_areas just to compare
 * and do not write it, so an edit shows up once the device reports it. Texts leave through sendSet
 * and sendGet, which drop them until setMixerProtocol has bound a client.
 */
#include "extkh3p.h"

#include "commandtext.h"
#include "replyitem.h"
#include "resetnotifier.h"

#include <QDebug>

using command::refusedText;
using reply::field;
using reply::hasKey;
using reply::storeChanged;

namespace {

const QString offWord = QStringLiteral("OFF");

// The item's second and third sections together (SRCSELECT/SRC5:IN3).
QStringView twoSections(QStringView item)
{
    // 2/SRCSELECT/SRC5:IN3 has its slashes at 1 and 11 and no third, so the result runs to the
    // end, value included: SRCSELECT/SRC5:IN3. The volume branch of receivedDataArea relies on the
    // value still being there.
    const qsizetype first = item.indexOf(u'/');
    if (first < 0)
        return {};
    const qsizetype second = item.indexOf(u'/', first + 1);
    const qsizetype third = second < 0 ? -1 : item.indexOf(u'/', second + 1);
    return third < 0 ? item.mid(first + 1) : item.mid(first + 1, third - first - 1);
}

// The 0-based slot of the one digit right after the keyword, or -1 when
// there is none or it is outside 1..count.
int slotAfter(QStringView text, const QString& keyword, int count)
{
    if (text.size() <= keyword.size())
        return -1;
    const char16_t c = text.at(keyword.size()).unicode();
    // Anything but an ASCII digit becomes 0 and so fails the range test together with a real 0.
    // With a count of 8, SRC5 gives slot 4 and SRC9 gives -1.
    const int slot = c >= u'0' && c <= u'9' ? c - u'0' : 0;
    return slot >= 1 && slot <= count ? slot - 1 : -1;
}

bool isOff(const QString& s)
{
    return s.compare(offWord, Qt::CaseInsensitive) == 0;
}

} // namespace

ExtKH3P::ExtKH3P(QObject* parent)
    : ReportedModel(parent)
{
    addReportedProperties({});
}

void ExtKH3P::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void ExtKH3P::sendSet(const QString& text) const
{
    if (!m_link.isBound()) {
        qDebug() << "ExtKH3P" << "no protocol client, dropped" << text;
        return;
    }
    m_link.set(text);
}

void ExtKH3P::sendGet(const QString& text) const
{
    if (!m_link.isBound()) {
        qDebug() << "ExtKH3P" << "no protocol client, dropped" << text;
        return;
    }
    m_link.get(text);
}

void ExtKH3P::initialize()
{
    QString text;
    // The keys of all four areas are gathered first, so that 4 * 16 = 64 keys go out as one read.
    for (int n = 1; n <= AREA_COUNT; ++n)
        text += command::keyItems(command::channelPrefix(Area::PARAM, n - 1), m_areas[n - 1].getInitializeStrings());
    sendGet(text);
}

void ExtKH3P::resetState()
{
    ResetNotifier changes(*this);
    m_areas.fill(Area());
    clearReported();
    // Last on purpose: a listener that re-reads a list on the signal must find the values and the
    // reported marks already cleared.
    changes.emitChanged();
}

// Single-section keys are matched on s1, the SRCSELECT keys on the two sections in s12. An item
// with an area number outside the four stores nothing, and one with an unknown key is only logged.
void ExtKH3P::receivedDataArea(const QString& s)
{
    const QStringView item(s);
    const int a = reply::checkChannel(reply::unsignedChannelIndex(field(item, 0)), AREA_COUNT, "area.size()");
    if (a < 0)
        return;
    Area& r = m_areas[a];
    const QStringView s1 = field(item, 1);
    const QStringView s12 = twoSections(item);
    const QString v = reply::valueText(item).toString();

    if (hasKey(s1, Area::PARAM_NAME)) {
        markReported("areaName", a);
        r.name = reply::nameValue(item);
        emit areaNameChanged();
    } else if (hasKey(s1, Area::PARAM_PASSWORD)) {
        markReported("areaPassword", a);
        r.password = reply::nameValue(item);
        emit areaPasswordChanged();
    } else if (hasKey(s1, Area::PARAM_VOLUME)) {
        // The flat index matches the getter: area 2, slot 3 is 1 * 4 + 2 = 6. The comma in the
        // condition below marks the slot as reported even when the value is unchanged; only
        // storeChanged decides about the signal.
        const int slot = slotAfter(s1, Area::PARAM_VOLUME, Area::VOLUME_COUNT);
        if (slot < 0)
            qDebug() << "receivedDataArea" << "out of range" << s;
        else if (markReported("areaVolume", a * Area::VOLUME_COUNT + slot), storeChanged(r.volume[slot], v))
            emit areaVolumeChanged();
    } else if (hasKey(s12, Area::PARAM_SRCSELECT_TARGET)) {
        markReported("areaSrcSelectTarget", a);
        if (storeChanged(r.srcSelectTarget, v))
            emit areaSrcSelectTargetChanged();
    } else if (hasKey(s12, Area::PARAM_SRCSELECT_VOLUME)) {
        markReported("areaSrcSelectVolume", a);
        // Only the invisible word hides the volume; a report with any other value counts as
        // visible.
        const bool visible = !s12.endsWith(Area::PARAM_SRCSELECT_VOLUME_INVISIBLE, Qt::CaseInsensitive);
        if (storeChanged(r.srcSelectVolume, visible))
            emit areaSrcSelectVolumeChanged();
    } else if (hasKey(s12, Area::PARAM_SRCSELECT_SRC)) {
        const int slot = slotAfter(s12, Area::PARAM_SRCSELECT_SRC, Area::SRCSELECT_SRC_COUNT);
        if (slot < 0)
            qDebug() << "receivedDataArea" << "out of range" << s;
        else if (markReported("areaSrcSelectSrc", a * Area::SRCSELECT_SRC_COUNT + slot),
                 storeChanged(r.srcSelectSrc[slot], v))
            emit areaSrcSelectSrcChanged();
    } else {
        qDebug() << "receivedDataArea" << "未実装" << s;
    }
}

QList<QString> ExtKH3P::areaName() const
{
    QList<QString> list;
    for (const Area& r : m_areas)
        list.append(r.name);
    return list;
}

QList<QString> ExtKH3P::areaPassword() const
{
    QList<QString> list;
    for (const Area& r : m_areas)
        list.append(r.password);
    return list;
}

QList<QString> ExtKH3P::areaVolume() const
{
    QList<QString> list;
    list.reserve(AREA_COUNT * Area::VOLUME_COUNT);
    for (const Area& r : m_areas) {
        for (const QString& slot : r.volume)
            list.append(slot);
    }
    return list;
}

QList<QString> ExtKH3P::areaSrcSelectTarget() const
{
    QList<QString> list;
    for (const Area& r : m_areas)
        list.append(r.srcSelectTarget);
    return list;
}

QList<QString> ExtKH3P::areaSrcSelectSrc() const
{
    QList<QString> list;
    list.reserve(AREA_COUNT * Area::SRCSELECT_SRC_COUNT);
    for (const Area& r : m_areas) {
        for (const QString& slot : r.srcSelectSrc)
            list.append(slot);
    }
    return list;
}

QList<bool> ExtKH3P::areaSrcSelectVolume() const
{
    QList<bool> list;
    for (const Area& r : m_areas)
        list.append(r.srcSelectVolume);
    return list;
}

void ExtKH3P::sendArea(qint64 n, const QString& key, const QString& value) const
{
    sendSet(command::item(Area::PARAM, n, key, value));
}

void ExtKH3P::readBack(qint64 n, const QString& key) const
{
    // A read outside the four areas would bring back nothing that receivedDataArea could store.
    if (n >= 0 && n < AREA_COUNT)
        sendGet(command::path(command::channelPrefix(Area::PARAM, n), key));
}

// The 64-bit index takes both int and uint callers without a change of sign: -1 stays negative and
// a huge uint stays huge, so both are refused.
const Area* ExtKH3P::area(const char* caller, qint64 n) const
{
    if (n < 0 || n >= AREA_COUNT) {
        qDebug() << caller << "out of range" << n;
        return nullptr;
    }
    return &m_areas[n];
}

void ExtKH3P::setAreaName(int n, const QString& s)
{
    // The text sent may differ from the text typed, since quotedName can clean or cut it; the read
    // behind it brings back what the device really holds.
    sendArea(n, Area::PARAM_NAME, command::quotedName(s));
    readBack(n, Area::PARAM_NAME);
}

void ExtKH3P::setAreaPassword(uint n, const QString& s)
{
    const Area* r = area("setAreaPassword", n);
    // The comparisons take the text as given, before it is cleaned or cut.
    if (!r || s == r->password)
        return;
    // The match is exact, including case. The area's own password cannot match here, because that
    // case has already returned above.
    for (const Area& other : m_areas) {
        if (s == other.password) {
            // Refused: listeners re-read the passwords the device holds.
            emit areaPasswordChanged();
            return;
        }
    }
    sendArea(n, Area::PARAM_PASSWORD, command::quotedName(s));
    readBack(n, Area::PARAM_PASSWORD);
}

template <std::size_t N>
void ExtKH3P::setSlot(const char* setter, int areaNo, int slotNo, const QString& s, const QString& keyword,
                      std::array<QString, N> Area::*slotField)
{
    // Works from the last reported slots. With IN3 meant for slot index 4 while index 2 holds
    // "in3", the loop sends OFF for SRC3 and then IN3 for SRC5. N comes from the member array, so
    // the loop fits either table.
    const Area* r = area(setter, areaNo);
    if (!r || refusedText(setter, s))
        return;
    // One word stands in one slot only; "OFF" may stand in any number.
    for (int j = 0; j < int(N); ++j) {
        if (j == slotNo)
            sendArea(areaNo, keyword + QString::number(j + 1), s);
        else if (!isOff(s) && (r->*slotField)[j].compare(s, Qt::CaseInsensitive) == 0)
            sendArea(areaNo, keyword + QString::number(j + 1), offWord);
    }
}

void ExtKH3P::setAreaVolume(int areaNo, int volNo, const QString& s)
{
    setSlot("setAreaVolume", areaNo, volNo, s, Area::PARAM_VOLUME, &Area::volume);
}

void ExtKH3P::setAreaSrcSelectTarget(int n, const QString& s)
{
    if (refusedText("setAreaSrcSelectTarget", s))
        return;
    // Only "OFF" touches the visibility; choosing another target does not show the volume again.
    if (isOff(s))
        setAreaSrcSelectVolume(n, false);
    sendArea(n, Area::PARAM_SRCSELECT_TARGET, s);
}

void ExtKH3P::setAreaSrcSelectSrc(int areaNo, int srcNo, const QString& s)
{
    setSlot("setAreaSrcSelectSrc", areaNo, srcNo, s, Area::PARAM_SRCSELECT_SRC, &Area::srcSelectSrc);
}

void ExtKH3P::setAreaSrcSelectVolume(int n, bool b)
{
    sendArea(n, Area::PARAM_SRCSELECT_VOLUME,
             b ? Area::PARAM_SRCSELECT_VOLUME_VISIBLE : Area::PARAM_SRCSELECT_VOLUME_INVISIBLE);
}
