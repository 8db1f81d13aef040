#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSequentialIterable>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <functional>

// Walks of the item tree for journeys and screenshots: names repeat across
// the window (every overlay and pop-up has its own CANCEL or CLOSE), so
// look-ups start at the screen in question.
namespace uiwalk {

inline void visit(QObject* root, const std::function<void(QObject*)>& f)
{
    if (!root)
        return;
    f(root);
    for (QObject* child : root->children())
        visit(child, f);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (child->parent() != root)
                visit(child, f);
}

// The first object with that name under root; null when there is none.
inline QObject* find(QObject* root, const QString& name)
{
    QObject* found = nullptr;
    visit(root, [&](QObject* o) {
        if (!found && o->objectName() == name)
            found = o;
    });
    return found;
}

inline QQuickItem* item(QObject* root, const QString& name)
{
    return qobject_cast<QQuickItem*>(find(root, name));
}

// The screen a loader holds now, null while it is inactive.
inline QQuickItem* screenOf(QObject* loader)
{
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

// A click in the middle of a visible item; false when it is missing or hidden.
inline bool click(QQuickItem* target)
{
    if (!target || !target->isVisible() || !target->window())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// The device browser's rows ("row_<address>"), top to bottom.
inline QVector<QQuickItem*> rows(QQuickWindow* window)
{
    QVector<QQuickItem*> found;
    visit(window ? window->contentItem() : nullptr, [&](QObject* o) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (item && item->parentItem() && o->objectName().startsWith(QLatin1String("row_"))
            && !found.contains(item))
            found.append(item);
    });
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

inline QString rowStatus(QQuickItem* row)
{
    const QString address = row ? row->property("m_ipaddr").toString() : QString();
    QObject* text = row ? find(row, QStringLiteral("status_") + address) : nullptr;
    return text ? text->property("text").toString() : QString();
}

// True when some text under root shows exactly this.
inline bool showsText(QObject* root, const QString& text)
{
    bool seen = false;
    visit(root, [&](QObject* o) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (item && item->isVisible() && o->property("text").toString() == text)
            seen = true;
    });
    return seen;
}

// Every text shown under root, in the tree's order.
inline QStringList shownTexts(QObject* root)
{
    QStringList found;
    visit(root, [&](QObject* o) {
        auto* item = qobject_cast<QQuickItem*>(o);
        const QVariant text = o->property("text");
        if (item && item->isVisible() && text.isValid() && !text.toString().isEmpty())
            found.append(text.toString());
    });
    return found;
}

// Every text shown under root that contains needle: what a screen must never
// show (an error answer, another device's name) is named in the failure.
inline QStringList textsContaining(QObject* root, const QString& needle)
{
    QStringList found;
    visit(root, [&](QObject* o) {
        auto* item = qobject_cast<QQuickItem*>(o);
        const QString text = o->property("text").toString();
        if (item && item->isVisible() && text.contains(needle))
            found.append(o->objectName() + QLatin1Char('=') + text);
    });
    return found;
}

// The element of a model's list property (QList<int>, QList<bool> and
// QList<QString> alike); invalid past the end.
inline QVariant listAt(QObject* model, const char* property, int index)
{
    const QVariant list = model ? model->property(property) : QVariant();
    if (!list.canConvert<QVariantList>())
        return QVariant();
    const QSequentialIterable items = list.value<QSequentialIterable>();
    return index < items.size() ? items.at(index) : QVariant();
}

// Types into a field as an operator does: focus, select all, erase, the
// text, Return. Fails the calling test on the way.
inline void typeInto(QQuickItem* field, const QString& text)
{
    QVERIFY(field && field->window());
    QVERIFY(click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(field->window(), Qt::Key_Backspace);
    for (const QChar ch : text)
        QTest::keyClick(field->window(), ch.toLatin1());
    QTest::keyClick(field->window(), Qt::Key_Return);
    QTRY_VERIFY(!field->hasActiveFocus());
}

// Picks entry index from a combo box's list.
inline void pick(QQuickItem* box, int index)
{
    QVERIFY(box);
    QObject* popup = box->property("popup").value<QObject*>();
    QVERIFY(popup);
    QVERIFY(click(box));
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* list = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
    QQuickItem* row = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index))
                && row);
    QVERIFY(click(row));
    QTRY_VERIFY(!popup->property("visible").toBool());
}

} // namespace uiwalk
