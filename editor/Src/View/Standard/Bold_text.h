#pragma once

#include <QString>

// The text in bold type as rich text for a label.
QString bold_text(QString const& text);
