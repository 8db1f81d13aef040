import QtQuick 2.15

CursorButton {
    m_image: "ykres/s_left.svg"
}
