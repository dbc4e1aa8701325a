/*
 * Measures elapsed time as the difference between two readings of a time source it only points to.
 */
#include "runtime/SceneTimer.h"

#include "runtime/TimeSource.h"

SceneTimer::SceneTimer(const TimeSource& source) : m_source(&source), m_start(source.Now()) {}

void SceneTimer::Restart() {
    m_start = m_source->Now();
}

float SceneTimer::ElapsedSeconds() const {
    return static_cast<float>(m_source->Now() - m_start);
}
