#pragma once

#include "Model/mixer/MixerModel.h"

#include <QPointer>

namespace Nestra {

// The mixer model that strips made by QML itself join; the application names its own. GUI
// thread only.
class QmlStripMixer
{
public:
    static MixerModel* model() { return s_model; }
    static void setModel(MixerModel* model) { s_model = model; }

private:
    static inline QPointer<MixerModel> s_model;
};

} // namespace Nestra
