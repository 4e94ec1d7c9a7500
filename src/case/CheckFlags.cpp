#include "case/CheckFlags.h"

int16_t SilentRecalc = 0;
int16_t TaxEstimateRunning = 0;
int16_t NetOverrideState = 0;
QString PreviewKind;
QMap<QString, QString> ReEnterAnsweredNo;
