#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

// The record of one saved system in the lobby: its name, its system type (a row of the
// lobby device list), the venue size and the genre chosen for it, its creation date and
// whether a venue is loaded; with the fixed venue and genre choices.
class LobbySystemDataModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew WRITE setIsNew NOTIFY isNewChanged)
    Q_PROPERTY(QString systemName READ systemName WRITE setSystemName NOTIFY systemNameChanged)
    Q_PROPERTY(QString systemType READ systemType WRITE setSystemType NOTIFY systemTypeChanged)
    Q_PROPERTY(
        int systemTypeIndex READ systemTypeIndex WRITE setSystemTypeIndex NOTIFY systemTypeIndexChanged)
    Q_PROPERTY(QString venueType READ venueType WRITE setVenueType NOTIFY venueTypeChanged)
    Q_PROPERTY(int venueTypeIndex READ venueTypeIndex WRITE setVenueTypeIndex NOTIFY venueTypeIndexChanged)
    Q_PROPERTY(bool venueLoaded READ venueLoaded WRITE setVenueLoaded NOTIFY venueLoadedChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QStringList venueList READ venueList WRITE setVenueList NOTIFY venueListChanged)
    Q_PROPERTY(QStringList genreList READ genreList WRITE setGenreList NOTIFY genreListChanged)

public:
    explicit LobbySystemDataModel(QObject* parent = nullptr);

    bool isNew() const { return m_isNew; }
    void setIsNew(bool isNew);
    QString systemName() const { return m_systemName; }
    void setSystemName(const QString& systemName);
    QString systemType() const { return m_systemType; }
    void setSystemType(const QString& systemType);
    int systemTypeIndex() const { return m_systemTypeIndex; }
    void setSystemTypeIndex(int systemTypeIndex);
    QString venueType() const { return m_venueType; }
    void setVenueType(const QString& venueType);
    int venueTypeIndex() const { return m_venueTypeIndex; }
    void setVenueTypeIndex(int venueTypeIndex);
    bool venueLoaded() const { return m_venueLoaded; }
    void setVenueLoaded(bool venueLoaded);
    QString genre() const { return m_genre; }
    void setGenre(const QString& genre);
    QString date() const { return m_date; }
    void setDate(const QString& date);
    // Shared by every record.
    QStringList venueList() const { return m_venueList; }
    QStringList genreList() const { return m_genreList; }

public slots:
    void setVenueList(const QStringList& venueList);
    void setGenreList(const QStringList& genreList);
    // The stored form: every property but isNew.
    QJsonObject toJsonObject() const;
    // A new record (owned by the caller) from a stored one: not new, missing keys empty.
    static Nestra::LobbySystemDataModel* fromJsonObject(const QJsonObject& json);

signals:
    void isNewChanged(bool isNew);
    void systemNameChanged(const QString& systemName);
    void systemTypeChanged(const QString& systemType);
    void systemTypeIndexChanged(int systemTypeIndex);
    void venueTypeChanged(const QString& venueType);
    void venueTypeIndexChanged(int venueTypeIndex);
    void venueLoadedChanged(bool venueLoaded);
    void genreChanged(const QString& genre);
    void dateChanged(const QString& date);
    void venueListChanged(const QStringList& venueList);
    void genreListChanged(const QStringList& genreList);

private:
    bool m_isNew = true;
    QString m_systemName;
    QString m_systemType;
    int m_systemTypeIndex = 0;
    QString m_venueType;
    int m_venueTypeIndex = 0;
    bool m_venueLoaded = false;
    QString m_genre;
    QString m_date;

    static QStringList m_venueList;
    static QStringList m_genreList;
};

} // namespace Nestra
