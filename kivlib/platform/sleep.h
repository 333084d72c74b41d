// Pausing the calling thread on the platform's clock.
#pragma once

void SleepMilliseconds(int ms);
