#pragma once
// BackgroundWork: work the game waits for that runs on another thread in real time (a machine pack's
// download), counted while it runs. Main thread only.
//
// The headless driver's clock is virtual and would otherwise run far ahead of such work: a scripted
// `wait 5` would be over before a download had started, and a watchdog that counts frames would see a
// silent transfer where there is none. While any work is pending, the headless driver paces its frames
// at real time, as a window does; the rest of the time it runs as fast as the computer can.

namespace eng::backgroundWork {

void begin();
// One call for every begin(); an unmatched end() asserts.
void end();
bool pending();

} // namespace eng::backgroundWork
