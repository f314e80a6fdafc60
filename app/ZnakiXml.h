#pragma once
// Text fields whose values go into the profiles file: a character XML 1.0 cannot carry
// (typed or pasted) leaves the field at once, so the field shows what will be stored.
class QLineEdit;

void UsuwajZnakiSpozaXml(QLineEdit* pole);
