#include "Model/loudspeakers/SpeakerReturn.h"

#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/streams/SarnException.h"

#include <QLoggingCategory>

#include <set>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcSpeakerReturn, "ombrel.model.speakerreturn")

} // namespace

// Tells its return of every value written into one processing object of the new device.
class SpeakerReturn::Listener : public Sarn::ObjectCallback
{
public:
    explicit Listener(SpeakerReturn& owner)
        : m_owner(owner)
    {}
    ~Listener() override
    {
        if (Sarn::OstObject* object = getObject()) {
            object->removeCallback(this);
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void onSvChange(Sarn::OstObject&, Sarn::SVBase&, bool, const Sarn::GlobalAddress&) override
    {
        m_owner.heard();
    }

private:
    SpeakerReturn& m_owner;
};

SpeakerReturn::SpeakerReturn(SpeakerModel& speaker, Sarn::Device& device, QObject* parent)
    : QObject(parent)
    , m_speaker(speaker)
    , m_device(device)
{
    std::set<std::string> objects;
    for (const auto& setting : m_speaker.changeableSettings()) {
        objects.insert(SVLookup::POPath(setting.first));
    }
    for (const std::string& objectPath : objects) {
        Sarn::OstObject* object = nullptr;
        try {
            object = SVLookup::ostObject(&m_device, objectPath);
        } catch (const Sarn::SarnException& error) {
            qCWarning(lcSpeakerReturn)
                << "No processing object" << objectPath.c_str() << "to follow:" << error.what();
        }
        if (object) {
            m_listeners.push_back(std::make_unique<Listener>(*this));
            object->addCallback(m_listeners.back().get());
        }
    }
}

SpeakerReturn::~SpeakerReturn() = default;

QStringList SpeakerReturn::differences() const
{
    QStringList differing;
    for (const auto& [path, proxy] : m_speaker.changeableSettings()) {
        DeviceSV onLoudspeaker(path, QString::fromStdString(SVLookup::split_fname(path)), true);
        onLoudspeaker.setDevice(&m_device, false);
        if (onLoudspeaker.hasSV() && onLoudspeaker.getValueAsStdString() != proxy->getValueAsStdString()) {
            differing.append(QString::fromStdString(path));
        }
    }
    return differing;
}

void SpeakerReturn::awaitAnswer()
{
    stopListening();
    m_state = State::AwaitingAnswer;
}

void SpeakerReturn::settle(bool push)
{
    stopListening();
    m_state = State::Settled;
    if (push) {
        m_speaker.bindSendingSettings(&m_device, false);
    } else {
        m_speaker.setDevice(&m_device, false);
    }
}

void SpeakerReturn::heard()
{
    if (m_state != State::AwaitingValues || m_heardPending) {
        return;
    }
    // The rest of the same answer is written before this runs.
    m_heardPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_heardPending = false;
            if (m_state == State::AwaitingValues) {
                emit arrived(this);
            }
        },
        Qt::QueuedConnection);
}

void SpeakerReturn::stopListening()
{
    m_listeners.clear();
}

} // namespace Nestra
