import QtQuick 2.15

// Password entry of the access screens. Its rule is the one place the set is
// written: letters, digits and the listed signs, at most 20, case kept. The
// empty text is acceptable as a whole, so an emptied field stays empty and is
// what the screen hands on. Escape puts back the text it opened with
// (m_bind_text).
W74TextInput {
    id: field

    readonly property RegularExpressionValidator passwordValidator: RegularExpressionValidator {
        regularExpression: /[a-z\d!#\$%&\(\)\*\+,\-\.=;@\[\]\^_'`{}~]{0,20}/i
    }

    m_f_kuuhaku_modoshi: false
    validator: passwordValidator
    m_maxlength: 20
    echoMode: TextInput.Password
    // The last typed character stays readable this long.
    passwordMaskDelay: 5000
    leftPadding: 12 * ptSize
    rightPadding: 12 * ptSize
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    color: "black"
    font.pixelSize: 18 * ptSize
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    Rectangle {
        anchors.fill: parent
        z: -1
        color: "snow"
    }

    WakuTF {}
}
