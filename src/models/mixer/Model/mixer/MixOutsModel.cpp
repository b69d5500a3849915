/*
 * Exposes two fixed output objects as list rows and keeps their loudspeakers up to date. The
 * speakers model's ioNexaSpeakerValueChanged signal drives updateMixOutChannels, which clears the
 * old output and then fills the new one. Rows are never added or removed after construction, so
 * views follow the property signals of the row objects.
 */
#include "Model/mixer/MixOutsModel.h"

#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MixOutChannel.h"
#include "Model/mixer/SpeakerOnOutput.h"

namespace Nestra {

MixOutsModel::MixOutsModel(MixerModel&, SpeakersModeModel& speakers, QObject* parent)
    : QAbstractListModel(parent)
    , m_speakers(speakers)
{
    m_outputs = {new MixOutChannel(0, this), new MixOutChannel(1, this)};
    connect(&m_speakers, &SpeakersModeModel::ioNexaSpeakerValueChanged, this,
            &MixOutsModel::updateMixOutChannels);
}

int MixOutsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_outputs.size();
}

QVariant MixOutsModel::data(const QModelIndex& index, int) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_outputs.size()) {
        return {};
    }
    return QVariant::fromValue(m_outputs.at(index.row()));
}

QHash<int, QByteArray> MixOutsModel::roleNames() const
{
    return {{MixOutChannelRole, "mixOutChannel"}};
}

void MixOutsModel::updateMixOutChannels(const QString& speakerName, bool status, int auxPort,
                                        const QString& img, const QString& speakerUID)
{
    // Clearing comes before showing: a loudspeaker moved from port 0 to port 1 leaves the left
    // output first, so it never shows on both.
    for (MixOutChannel* output : qAsConst(m_outputs)) {
        if (output->connectedSpeakerUID() == speakerUID) {
            showSpeakerOn(*output, false, QString(), QString(), QString());
            break;
        }
    }
    // An aux port such as 4 lies outside the list, where output() returns null, and the assignment
    // ends with the clearing above.
    if (MixOutChannel* target = output(auxPort)) {
        showSpeakerOn(*target, status, speakerName, img, speakerUID);
    }
}

void MixOutsModel::clearMixOutData()
{
    for (MixOutChannel* output : qAsConst(m_outputs)) {
        output->setSpeakerConnected(false);
        output->setConnectedSpeakerName(QString());
    }
}

} // namespace Nestra
