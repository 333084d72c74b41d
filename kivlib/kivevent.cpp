/*
 * Copies an event field by field; both copies then point at the same plane.
 */
#include "kivlib/kivevent.h"

kivEvent& kivEvent::operator=(const kivEvent& other) {
    m_bClaimed = other.m_bClaimed;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nWheel = other.m_nWheel;
    m_nKey = other.m_nKey;
    m_nType = other.m_nType;
    m_nModifiers = other.m_nModifiers;
    m_pPlane = other.m_pPlane;
    return *this;
}
