/*
 * Gives the notice names one shared spelling, so that sender and receiver use a constant and a
 * typing slip fails to compile. A name travels as the msg argument of MPCB::inform, with one text
 * beside it, and becomes a QString on the way. Each value repeats its constant's identifier, so
 * renaming one side alone breaks that match.
 */
#pragma once

#include "constants.h"

// Every notice that travels up the callback chain. Names are compared
// case-sensitively; peers and screens match on the exact spelling.
inline constexpr QLatin1String YKNOTICE_CB_TCPINITCOMPLETED = latin1("YKNOTICE_CB_TCPINITCOMPLETED");
inline constexpr QLatin1String YKNOTICE_CB_TCPINIT_ALLGET = latin1("YKNOTICE_CB_TCPINIT_ALLGET");
inline constexpr QLatin1String YKNOTICE_CB_TCPERROR = latin1("YKNOTICE_CB_TCPERROR");
inline constexpr QLatin1String YKNOTICE_CB_TCPTIMEOUT = latin1("YKNOTICE_CB_TCPTIMEOUT");
inline constexpr QLatin1String YKNOTICE_CB_TCPDISCONNECTED = latin1("YKNOTICE_CB_TCPDISCONNECTED");
inline constexpr QLatin1String YKNOTICE_CB_TCPINITLOGINFAILED = latin1("YKNOTICE_CB_TCPINITLOGINFAILED");
// Not the device's wording: ReplyFramer matches "Another User Already Connected" in any letter
// case and hands back an enum value, while this name must match letter for letter.
inline constexpr QLatin1String YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED = latin1("YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED");
inline constexpr QLatin1String YKNOTICE_CB_COMMAND_TIMEOUT = latin1("YKNOTICE_CB_COMMAND_TIMEOUT");
inline constexpr QLatin1String YKNOTICE_CB_MODELNAME = latin1("YKNOTICE_CB_MODELNAME");
inline constexpr QLatin1String YKNOTICE_CB_NICKNAME = latin1("YKNOTICE_CB_NICKNAME");
inline constexpr QLatin1String YKNOTICE_CB_MAC = latin1("YKNOTICE_CB_MAC");
inline constexpr QLatin1String YKNOTICE_CB_SN = latin1("YKNOTICE_CB_SN");
inline constexpr QLatin1String YKNOTICE_CB_FWVER = latin1("YKNOTICE_CB_FWVER");
inline constexpr QLatin1String YKNOTICE_CB_FPGAVER = latin1("YKNOTICE_CB_FPGAVER");
inline constexpr QLatin1String YKNOTICE_CB_SELECTED_ONE_LOGOUT = latin1("YKNOTICE_CB_SELECTED_ONE_LOGOUT");
inline constexpr QLatin1String YKNOTICE_CB_PASSWORD_CHANGE = latin1("YKNOTICE_CB_PASSWORD_CHANGE");
inline constexpr QLatin1String YKNOTICE_CB_PRIORITY_FREE = latin1("YKNOTICE_CB_PRIORITY_FREE");
inline constexpr QLatin1String YKNOTICE_CB_SELECTEDONE_SETZOMBIE = latin1("YKNOTICE_CB_SELECTEDONE_SETZOMBIE");
inline constexpr QLatin1String YKNOTICE_CB_RELOGIN = latin1("YKNOTICE_CB_RELOGIN");
inline constexpr QLatin1String YKNOTICE_CB_UIMESSAGE = latin1("YKNOTICE_CB_UIMESSAGE");
inline constexpr QLatin1String YKNOTICE_CB_UISHOWBUSY = latin1("YKNOTICE_CB_UISHOWBUSY");
inline constexpr QLatin1String YKNOTICE_CB_UIHIDEBUSY = latin1("YKNOTICE_CB_UIHIDEBUSY");
inline constexpr QLatin1String YKNOTICE_CB_PRESETGETCOMPLETED = latin1("YKNOTICE_CB_PRESETGETCOMPLETED");
// PresetTransfer raises no notice itself; it returns a Step, and its owner reports the outcome.
inline constexpr QLatin1String YKNOTICE_CB_EXPORT_RECEIVED = latin1("YKNOTICE_CB_EXPORT_RECEIVED");
// PresetTransfer resets before it returns Failed, so no partial image survives, just the reason
// text.
inline constexpr QLatin1String YKNOTICE_CB_EXPORT_ERROR = latin1("YKNOTICE_CB_EXPORT_ERROR");
// An import reaches Done when the device accepts the CID:IMPORTEND line, not when the last chunk
// is written.
inline constexpr QLatin1String YKNOTICE_CB_IMPORT_FINISHED = latin1("YKNOTICE_CB_IMPORT_FINISHED");
