#include "Model/lobby/LobbySystemDataModel.h"

#include <QDateTime>

namespace Nestra {

QStringList LobbySystemDataModel::m_venueList;
QStringList LobbySystemDataModel::m_genreList;

namespace {

template <typename T, typename Signal>
void assign(LobbySystemDataModel* record, T& stored, const T& value, Signal signal)
{
    if (stored != value) {
        stored = value;
        emit(record->*signal)(value);
    }
}

} // namespace

LobbySystemDataModel::LobbySystemDataModel(QObject* parent)
    : QObject(parent)
    , m_date(QDateTime::currentDateTime().toString(QStringLiteral("MMM-dd-yyyy, hh:mm:zzz AP")))
{
    setVenueList({QStringLiteral("NONE"), QStringLiteral("SMALL VENUE\nUp to 100 Occupancy"),
                  QStringLiteral("MEDIUM VENUE\n100 - 200 Occupancy"),
                  QStringLiteral("LARGE VENUE\n200 & more Occupancy")});
    setGenreList({QStringLiteral("ALL"), QStringLiteral("POP"), QStringLiteral("ROCK"),
                  QStringLiteral("CLASSICAL"), QStringLiteral("COUNTRY"), QStringLiteral("WESTERN"),
                  QStringLiteral("ROMANCE"), QStringLiteral("JAZZ"), QStringLiteral("SOFT ROCK"),
                  QStringLiteral("TECHNO"), QStringLiteral("FOLK"), QStringLiteral("REGGAE"),
                  QStringLiteral("METAL")});
}

void LobbySystemDataModel::setIsNew(bool isNew)
{
    assign(this, m_isNew, isNew, &LobbySystemDataModel::isNewChanged);
}

void LobbySystemDataModel::setSystemName(const QString& systemName)
{
    assign(this, m_systemName, systemName, &LobbySystemDataModel::systemNameChanged);
}

void LobbySystemDataModel::setSystemType(const QString& systemType)
{
    assign(this, m_systemType, systemType, &LobbySystemDataModel::systemTypeChanged);
}

void LobbySystemDataModel::setSystemTypeIndex(int systemTypeIndex)
{
    assign(this, m_systemTypeIndex, systemTypeIndex, &LobbySystemDataModel::systemTypeIndexChanged);
}

void LobbySystemDataModel::setVenueType(const QString& venueType)
{
    assign(this, m_venueType, venueType, &LobbySystemDataModel::venueTypeChanged);
}

void LobbySystemDataModel::setVenueTypeIndex(int venueTypeIndex)
{
    assign(this, m_venueTypeIndex, venueTypeIndex, &LobbySystemDataModel::venueTypeIndexChanged);
}

void LobbySystemDataModel::setVenueLoaded(bool venueLoaded)
{
    assign(this, m_venueLoaded, venueLoaded, &LobbySystemDataModel::venueLoadedChanged);
}

void LobbySystemDataModel::setGenre(const QString& genre)
{
    assign(this, m_genre, genre, &LobbySystemDataModel::genreChanged);
}

void LobbySystemDataModel::setDate(const QString& date)
{
    assign(this, m_date, date, &LobbySystemDataModel::dateChanged);
}

void LobbySystemDataModel::setVenueList(const QStringList& venueList)
{
    if (m_venueList != venueList) {
        m_venueList = venueList;
        emit venueListChanged(venueList);
    }
}

void LobbySystemDataModel::setGenreList(const QStringList& genreList)
{
    if (m_genreList != genreList) {
        m_genreList = genreList;
        emit genreListChanged(genreList);
    }
}

QJsonObject LobbySystemDataModel::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("systemName"), m_systemName);
    json.insert(QStringLiteral("systemType"), m_systemType);
    json.insert(QStringLiteral("systemTypeIndex"), m_systemTypeIndex);
    json.insert(QStringLiteral("venueType"), m_venueType);
    json.insert(QStringLiteral("venueTypeIndex"), m_venueTypeIndex);
    json.insert(QStringLiteral("venueLoaded"), m_venueLoaded);
    json.insert(QStringLiteral("genre"), m_genre);
    json.insert(QStringLiteral("date"), m_date);
    return json;
}

LobbySystemDataModel* LobbySystemDataModel::fromJsonObject(const QJsonObject& json)
{
    auto* record = new LobbySystemDataModel();
    record->m_isNew = false;
    record->m_systemName = json.value(QStringLiteral("systemName")).toString();
    record->m_systemType = json.value(QStringLiteral("systemType")).toString();
    record->m_systemTypeIndex = json.value(QStringLiteral("systemTypeIndex")).toInt();
    record->m_venueType = json.value(QStringLiteral("venueType")).toString();
    record->m_venueTypeIndex = json.value(QStringLiteral("venueTypeIndex")).toInt();
    record->m_venueLoaded = json.value(QStringLiteral("venueLoaded")).toBool();
    record->m_genre = json.value(QStringLiteral("genre")).toString();
    record->m_date = json.value(QStringLiteral("date")).toString();
    return record;
}

} // namespace Nestra
