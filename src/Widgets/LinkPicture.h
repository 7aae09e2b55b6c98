#pragma once

#include "Widgets/SharpPicture.h"

#include <QAbstractButton>
#include <QString>

// A picture that opens one of the service's fixed addresses (a build setting) in the system when
// tapped, or with Space or Enter while it has the focus.
class LinkPicture : public QAbstractButton {
    Q_OBJECT
public:
    // `name` says where it leads, for screen readers and the tool tip.
    LinkPicture(SharpPicture picture, QString address, const QString& name,
                QWidget* parent = nullptr);

    const QString& address() const { return m_address; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture m_picture;
    QString m_address;
};

// The symbol of the service's profile page on the social network: a blue disc with three linked
// dots, `size` logical pixels across.
SharpPicture socialProfileSymbol(int size);
