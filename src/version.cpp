#include "version.h"

#include <QDebug>

Version::Version(QObject* parent)
    : QObject(parent)
    , m_appVer(QStringLiteral("1.1.1"))
    , m_appBuild(QStringLiteral("27"))
{
    qDebug() << "Win/Mac ver from " << "version.cpp" << m_appVer << m_appBuild;
}
