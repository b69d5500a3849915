/*
 * Stores the speakers pointer without owning it; null is the default.
 */
#include "Model/FileService.h"

namespace Nestra {

FileService::FileService(SpeakersModeModel* speakers, QObject* parent)
    : QObject(parent)
    , m_speakers(speakers)
{}

void FileService::save() {}

} // namespace Nestra
