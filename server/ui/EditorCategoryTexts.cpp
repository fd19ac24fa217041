/*
 * Fills the editor's category texts for one element kind: the kind word in parentheses, the create
 * label and ten line labels. Position and action name their known lines, and numbered pads the
 * rest. Object names all ten lines itself, and only position turns on the links control.
 */
#include "EditorCategoryTexts.h"

#include "ElementEditing.h"

namespace {

// "0:" to "9:", the labels of lines that the kind gives no name.
QStringList numbered(QStringList named)
{
    // The loop starts at the count already named, so five named labels get "5:" to "9:" appended;
    // a list of ten or more gets nothing added.
    for (qsizetype i = named.size(); i < EditorCategoryTexts::LineLabelCount; ++i)
        named.append(QString::number(i) + u':');
    return named;
}

}  // namespace

EditorCategoryTexts EditorCategoryTexts::of(ElementKind kind)
{
    EditorCategoryTexts texts;
    texts.Lb16 = u'(' + ElementEditing::kindWord(kind) + u')';
    switch (kind) {
        case ElementKind::Position:
            texts.Label19 = QStringLiteral("Criar posição:");
            texts.lineLabels = numbered(
                {QStringLiteral("nome da tela 0:"), QStringLiteral("objetos no local 1:"),
                 QStringLiteral("ação inicial 2:"), QStringLiteral("autor 3:"), QStringLiteral("links 4:")});
            texts.showsLinks = true;
            break;
        case ElementKind::Action:
            texts.Label19 = QStringLiteral("Criar ação:");
            texts.lineLabels = numbered({QStringLiteral("autor 0:")});
            break;
        case ElementKind::Object:
            texts.Label19 = QStringLiteral("Criar objeto:");
            // Object gives exactly LineLabelCount labels itself, so it does not use numbered.
            texts.lineLabels = {QStringLiteral("arq imagem 0:"),
                                QStringLiteral("descrição 1:"),
                                QStringLiteral("duplo click 2:"),
                                QStringLiteral("contador 3:"),
                                QStringLiteral("se 3 = 0 4:"),
                                QStringLiteral("obj dentro 5:"),
                                QStringLiteral("6:"),
                                QStringLiteral("7:"),
                                QStringLiteral("autor 8:"),
                                QStringLiteral("nome do obj 9:")};
            break;
    }
    return texts;
}
