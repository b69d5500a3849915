#pragma once

#include "Model/ChModel.h"

namespace Nestra {

class CompressorModel;

// The model of the mixer's main master.
class MasterChModel : public ChModel
{
    Q_OBJECT

public:
    explicit MasterChModel(QObject* parent = nullptr);

    CompressorModel* compressorModel() const { return m_compressor; }

    // The mute-group mask: bit n mutes mute group n.
    void setMuteAll(quint64 mask, bool fromDevice = false);
    quint64 muteAll() const { return m_muteAll; }

    // Meters of the left and right sides, written for every meter frame.
    void setVuPostL(double val)
    {
        m_vuPostL = val;
        emit vuPostLChanged();
    }
    double vuPostL() const { return m_vuPostL; }
    void setVuPostFaderL(double val)
    {
        m_vuPostFaderL = val;
        emit vuPostFaderLChanged();
    }
    double vuPostFaderL() const { return m_vuPostFaderL; }
    void setVuPostR(double val)
    {
        m_vuPostR = val;
        emit vuPostRChanged();
    }
    double vuPostR() const { return m_vuPostR; }
    void setVuPostFaderR(double val)
    {
        m_vuPostFaderR = val;
        emit vuPostFaderRChanged();
    }
    double vuPostFaderR() const { return m_vuPostFaderR; }

signals:
    void vuPostLChanged();
    void vuPostFaderLChanged();
    void vuPostRChanged();
    void vuPostFaderRChanged();

private:
    CompressorModel* m_compressor;
    quint64 m_muteAll = 0;
    double m_vuPostL = 0.0;
    double m_vuPostFaderL = 0.0;
    double m_vuPostR = 0.0;
    double m_vuPostFaderR = 0.0;
};

} // namespace Nestra
