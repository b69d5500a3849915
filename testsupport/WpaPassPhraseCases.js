// The pass phrases every way of sending a Wi-Fi network is tried with under WPA2 security, for
// the network "Stage": a network client takes 8 to 63 bytes of printable ASCII, or 64
// hexadecimal digits. Read by the Qt Quick cases (import "…/WpaPassPhraseCases.js") and by the
// C++ tests (WpaPassPhraseCases.h).
//
// culprit: what the refusal names after "the password ", before wpaRule(); empty where the pass
// phrase is taken.

function wpaRule() {
    return ", and a WPA2 password is 8 to 63 ASCII characters (English letters, digits, blanks and "
        + "punctuation) or 64 hexadecimal digits (0-9, A-F)"
}

function wpaPassPhraseCases() {
    var hex = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdefABCD"
    var signs = "Az 09~!#$%&'()*+-./:;<=>?@[]_`{|}"
    return [
        { tag: "empty", pwd: "", culprit: "has 0 characters" },
        { tag: "7 ASCII characters", pwd: "abcdefg", culprit: "has 7 characters" },
        { tag: "8 ASCII characters", pwd: "abcdefgh", culprit: "" },
        { tag: "63 ASCII characters, every sign", pwd: (signs + "x".repeat(63)).substr(0, 63), culprit: "" },
        { tag: "64 hexadecimal digits", pwd: hex, culprit: "" },
        { tag: "64 characters, not all hexadecimal", pwd: "g" + hex.substr(1),
          culprit: "has 64 characters with \"g\" among them" },
        { tag: "65 ASCII characters", pwd: "x".repeat(65), culprit: "has 65 characters" },
        { tag: "4 x a-umlaut, 8 bytes", pwd: "\u00e4".repeat(4), culprit: "contains \"\u00e4\" (U+00E4)" },
        { tag: "40 x a-umlaut, 80 bytes", pwd: "\u00e4".repeat(40), culprit: "contains \"\u00e4\" (U+00E4)" },
        { tag: "30 x euro sign, 90 bytes", pwd: "\u20ac".repeat(30), culprit: "contains \"\u20ac\" (U+20AC)" },
        { tag: "an emoji among ASCII", pwd: "stage door \ud83c\udfb8",
          culprit: "contains \"\ud83c\udfb8\" (U+1F3B8)" },
        { tag: "64 hexadecimal digits and a-umlaut", pwd: hex.substr(1) + "\u00e4",
          culprit: "contains \"\u00e4\" (U+00E4)" },
        { tag: "NUL", pwd: "pass\u0000word", culprit: "contains the control character U+0000" },
        { tag: "delete", pwd: "password\u007f", culprit: "contains the control character U+007F" },
        { tag: "tab", pwd: "pass\tword", culprit: "contains a tab" },
        { tag: "no-break space inside", pwd: "pass\u00a0word", culprit: "contains the character U+00A0" },
    ]
}
