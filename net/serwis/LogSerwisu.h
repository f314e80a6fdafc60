#pragma once
// The online service's log: the driver's texts and the causes of failures, never a
// password, a digest or a salt.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logSerwis)
