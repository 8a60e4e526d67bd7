#include "monitor/Monitor.h"

// The program-wide sample and warning state of the monitor.

TResourceSample ResourceSample;
TWarningState WarningState;

void ResetMonitorState() {
  ResourceSample = TResourceSample();
  WarningState = TWarningState();
}

void ResetWarningState() {
  WarningState.Level30 = false;
  WarningState.Level10 = false;
  WarningState.Armed50 = true;
  WarningState.Armed30 = true;
  WarningState.Armed10 = true;
}
