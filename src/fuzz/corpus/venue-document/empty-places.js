{
    "EmptyPlaces": [
        {
            "delayAmount": 0.2,
            "delayBypass": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "gain": 0.35,
            "group": 16
        },
        {
            "delayAmount": 0.1,
            "delayBypass": true,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "gain": 0.5,
            "group": 15
        },
        {
            "delayAmount": 0.2,
            "delayBypass": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "gain": 1.5,
            "group": 16
        },
        {
            "delayAmount": 0.2,
            "delayBypass": 0,
            "eqModel": [],
            "gain": "0.3",
            "group": 16
        },
        {
            "delayAmount": 0.2,
            "delayBypass": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "gain": 0.3,
            "group": 3
        },
        "pair"
    ],
    "FileVersion": "1.0",
    "Speakers": [
        {
            "auxPort": 0,
            "cldVersion": "",
            "crossoverBypass": true,
            "delayAmount": 0,
            "delayBypass": true,
            "deviceStatus": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "frmUpdateOfflineSpkStatus": false,
            "frontLedOn": true,
            "fwVersion": "",
            "gain": 0.7000111057917278,
            "group": 3,
            "idString": "{a4c2ca0e-d039-4623-9bb0-b63fe3ac403b}",
            "ioNexaEnable": true,
            "ioNexaRCA": "",
            "ioNexaXLR1": "",
            "ioNexaXLR2": "",
            "ipString": "",
            "keyString": "{00000000-0000-0000-0000-000000000000}",
            "lineMode1": true,
            "lineMode2": true,
            "macString": "",
            "micLineInput1": true,
            "micLineInput2": true,
            "mix": false,
            "modelname": "TarnF3",
            "mute": false,
            "name": "Left top",
            "ostrelAddress": 12989,
            "polarity": false,
            "progressPCT": 0,
            "spkFirmStatus": 1,
            "spkHeight": 52,
            "spkWidth": 24,
            "thruHighpass": false,
            "tuning": false,
            "type": 3,
            "updateChecked": false
        },
        {
            "auxPort": 0,
            "cldVersion": "",
            "crossoverBypass": true,
            "delayAmount": 0,
            "delayBypass": true,
            "deviceStatus": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": true,
                "isFlattened": false,
                "selectedBand": -1
            },
            "frmUpdateOfflineSpkStatus": false,
            "frontLedOn": true,
            "fwVersion": "",
            "gain": 1,
            "group": 3,
            "idString": "{c35ffa62-6b64-4651-b5ac-de6ace1fa5d4}",
            "ioNexaEnable": true,
            "ioNexaRCA": "",
            "ioNexaXLR1": "",
            "ioNexaXLR2": "",
            "ipString": "",
            "keyString": "{00000000-0000-0000-0000-000000000000}",
            "lineMode1": true,
            "lineMode2": true,
            "macString": "",
            "micLineInput1": true,
            "micLineInput2": true,
            "mix": false,
            "modelname": "TarnF3",
            "mute": false,
            "name": "Left bottom",
            "ostrelAddress": 28941,
            "polarity": false,
            "progressPCT": 0,
            "spkFirmStatus": 1,
            "spkHeight": 52,
            "spkWidth": 24,
            "thruHighpass": false,
            "tuning": false,
            "type": 3,
            "updateChecked": false
        },
        {
            "auxPort": 0,
            "cldVersion": "",
            "crossoverBypass": true,
            "delayAmount": 0,
            "delayBypass": true,
            "deviceStatus": false,
            "eqModel": {
                "Bands": [
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    },
                    {
                        "freq": 0.5586158037185669,
                        "gain": 0.5,
                        "q": 0.056603774428367615,
                        "slope": 0,
                        "type": 0
                    }
                ],
                "dsEnabled": false,
                "dsFreq": 0.7733099817514842,
                "dsRatio": 0.4,
                "dsThreshold": 0.53125,
                "isBypassed": false,
                "isFlattened": false,
                "selectedBand": -1
            },
            "frmUpdateOfflineSpkStatus": false,
            "frontLedOn": true,
            "fwVersion": "",
            "gain": 1,
            "group": 7,
            "idString": "{02ff8783-8ea6-4b93-9616-aeaf06825d61}",
            "ioNexaEnable": true,
            "ioNexaRCA": "",
            "ioNexaXLR1": "",
            "ioNexaXLR2": "",
            "ipString": "",
            "keyString": "{00000000-0000-0000-0000-000000000000}",
            "lineMode1": true,
            "lineMode2": true,
            "macString": "",
            "micLineInput1": true,
            "micLineInput2": true,
            "mix": false,
            "modelname": "TarnF1",
            "mute": true,
            "name": "Wedge",
            "ostrelAddress": 17005,
            "polarity": false,
            "progressPCT": 0,
            "spkFirmStatus": 1,
            "spkHeight": 30,
            "spkWidth": 21,
            "thruHighpass": false,
            "tuning": false,
            "type": 1,
            "updateChecked": false
        }
    ]
}
