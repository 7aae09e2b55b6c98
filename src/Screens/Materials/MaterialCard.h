#pragma once

#include "Widgets/CardButton.h"

#include <optional>

class ElidedLabel;
class QLabel;

// One study material as a list row on a card: the PDF picture, the name, a forward arrow. A tap
// opens the material; `index` says which.
class MaterialCard : public CardButton {
    Q_OBJECT
public:
    explicit MaterialCard(QWidget* parent = nullptr);

    // `name` as shown ("null" for a material without one).
    void setMaterial(int index, const QString& name);
    int index() const { return m_index; }
    QString name() const;
    void setPictureSize(int pixels);
    // Rows whose height follows their width (the phone list), or 0 for a fixed height.
    void setWidthToHeight(double ratio);

    bool hasHeightForWidth() const override { return m_ratio > 0; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void opened(int index);

private:
    int m_index = -1;
    double m_ratio = 0;
    QLabel* m_picture;
    ElidedLabel* m_name;
};

// The text a card shows for a material's name: the name, or "null" when it has none.
QString materialCardName(const std::optional<QString>& name);
