#pragma once

#include <cstddef>

// The fixed texts of the console, shared by the console and its path elements: the command words,
// the words and texts of its replies, the help text and the words of the path language.
namespace Sarn::ConsoleTexts {

// Path language.
inline constexpr char PARENT[] = "..";
inline constexpr char ROOT_MARKER[] = "\\\\";
inline constexpr char SEPARATOR[] = "\\";
inline constexpr char QUOTE[] = "\"";
inline constexpr char THIS[] = "this";
inline constexpr char TRUE_TEXT[] = "true";
inline constexpr char FALSE_TEXT[] = "false";
inline constexpr char ALL[] = "*";
inline constexpr char SV[] = "SV";
inline constexpr char DA[] = "DA";
inline constexpr char AT[] = "AT";
inline constexpr char EN[] = "EN";
inline constexpr char OB[] = "OB";
inline constexpr char DISPLAY[] = "$";
inline constexpr char UNITS[] = "f";
inline constexpr char PERCENT[] = "%";
inline constexpr char RAW[] = "r";
inline constexpr char STEP[] = "step";
inline constexpr char ENABLED[] = "Enabled";
inline constexpr char SENSOR[] = "Sensor";
inline constexpr char TYPE[] = "Type";

// Command words, by command number (the index).
inline constexpr const char* COMMAND_WORDS[] = {
    "exit",  "ls",   "lc",    "cd",      "get",    "asyncget", "set",   "setr",  "bump", "sub",
    "subr",  "subt", "subtr", "unsub",   "unsubr", "subs",     "pause", "play",  "lock", "unlock",
    "locks", "?",    "mode",  "connect", "write",  "writer",   "read",  "readr",
};
inline constexpr std::size_t COMMAND_COUNT = sizeof(COMMAND_WORDS) / sizeof(COMMAND_WORDS[0]);

inline constexpr char EXIT[] = "exit";
inline constexpr char LS[] = "ls";
inline constexpr char LC[] = "lc";
inline constexpr char CD[] = "cd";
inline constexpr char GET[] = "get";
inline constexpr char ASYNCGET[] = "asyncget";
inline constexpr char SET[] = "set";
inline constexpr char SETR[] = "setr";
inline constexpr char BUMPR[] = "bumpr";
inline constexpr char SUB[] = "sub";
inline constexpr char SUBR[] = "subr";
inline constexpr char SUBTR[] = "subtr";
inline constexpr char UNSUB[] = "unsub";
inline constexpr char UNSUBR[] = "unsubr";
inline constexpr char LOCK[] = "lock";
inline constexpr char UNLOCK[] = "unlock";
inline constexpr char MODE[] = "mode";
inline constexpr char WRITER[] = "writer";
inline constexpr char READR[] = "readr";
inline constexpr char PLAY[] = "play";

// Name modes.
inline constexpr char NUMBERS[] = "numbers";
inline constexpr char STRINGS[] = "strings";

// Reply pieces.
inline constexpr char BYE[] = "bye";
inline constexpr char PAUSED[] = "paused";
inline constexpr char ENDLS[] = "endls";
inline constexpr char ENDLC[] = "endlc";
inline constexpr char ENDSUBS[] = "endsubs";
inline constexpr char ENDLOCKS[] = "endlocks";
inline constexpr char END_HELP[] = "end?";
inline constexpr char BLANK[] = " ";
inline constexpr char TAB[] = "\t";
inline constexpr char LIST_SEPARATOR[] = " : ";
inline constexpr char LINE_END[] = "\n";
inline constexpr char RECEIVED[] = " Received";
inline constexpr char OK[] = " OK";
inline constexpr char DELETED[] = " Deleted";
inline constexpr char LOGGED_IN_AS[] = "connect logged in as ";

// Error replies.
inline constexpr char ERROR[] = "error ";
inline constexpr char ERROR_LOCK[] = "error lock ";
inline constexpr char ERROR_UNKNOWN_MODE[] = "error unknown mode";
inline constexpr char ERROR_COULD_NOT_CONNECT[] = "error could not connect as ";
inline constexpr char ERROR_USER_AND_PASSWORD[] = "error user name and password required";
inline constexpr char ERROR_NO_SECURITY[] = "error security is not enabled";
inline constexpr char ERROR_NO_STORAGE[] = "error storage is not enabled";
inline constexpr char ERROR_NAME_AND_LENGTH[] = "error resource name and length required";
inline constexpr char ERROR_COULD_NOT_WRITE[] = "error could not write to block";
inline constexpr char ERROR_PROVIDER_REQUIRED[] = "error provider name required";
inline constexpr char ERROR_COULD_NOT_READ[] = "error could not read from block";

// The help text, one entry per line (each is followed by a line end).
inline constexpr const char* HELP_LINES[] = {
    "\texit  : Exit console",
    "\tls    : List children. Names and values",
    "\tlc    : List children. Names only",
    "\tcd    : Change scope",
    "\tget   : Get value",
    "\tset   : Set value",
    "\tbump  : Bump value",
    "\tsub   : Subscribe to value",
    "\tsubr  : Subscribe to value with throttling",
    "\tunsub : Unsubscribe from value",
    "\tsubs  : List all subscriptions",
    "\tpause : Pause command execution. Validation disabled",
    "\tplay  : Enable command execution. Validation enabled",
    "\tlock  : Lock an SV",
    "\tunlock  : Unlock an SV",
    "\tlocks  : Display SV locks",
    "\tasyncget : asynchronous get",
    "\tconnect : user login",
};

} // namespace Sarn::ConsoleTexts
