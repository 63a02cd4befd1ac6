/*
 * Builds the --help texts of the tool and of its commands. Each text is a raw Portuguese string
 * whose {…} placeholders WithDefaults replaces with the shared table paragraph kTableInput and
 * with default values written through the caller's NumberFormat. ToolHelp has no placeholder and
 * takes no format. check and design share kColumnOptions, which ColumnOptions first tailors with
 * each command's bar options before the defaults go in. Their help is then a head, the tailored
 * options and an exit-code tail, joined in that order.
 */
#include "cli/usage.h"

#include <string_view>

#include "calc/fields.h"
#include "calc/formatreadable.h"
#include "calc/formatsignificant.h"
#include "nbr/material/materials.h"

namespace cli {
namespace {

// The window's fixed value of a field, as the user writes numbers.
std::string Fixed(modRun::Field field, const modRun::NumberFormat& format) {
  // Dereferences InfoOf(field).fixed without a check, so every field passed here must carry a
  // fixed value; fcdMPa, fydMPa and dl are the only ones passed. FormatSignificant writes the
  // value in the given format, so the default prints in the notation the command reads.
  return modRun::FormatSignificant(*modRun::InfoOf(field).fixed, format);
}

// How every command reads a table, in its help.
constexpr std::string_view kTableInput =
    R"(A coluna que identifica as linhas é a de --id; sem ele, a primeira de ID,
Pilar, Nome ou Elemento, ou então a primeira que não é dado; um nome repetido
dá um aviso por linha. Células entre aspas são lidas como nas planilhas (RFC
4180); uma aspa sem fechamento vale só para a sua linha. O separador (;, , ou
tab) sai da linha de cabeçalho; um separador no fim da linha é ignorado.
status é "ok" ou o que está errado na linha, com o campo, o valor e a regra;
uma linha ruim nunca para a tabela, e uma linha longa demais guarda as
células que cabem. Linhas vazias são puladas; fins de linha LF, CR LF e CR e
a marca de ordem de bytes UTF-8 são aceitos; uma tabela que não é UTF-8 é
lida como Windows-1252 (o CSV do Excel), com um aviso.
)";

// Replaces each {fcd}, {fyd}, {dl}, {step} and {tableinput} of a help text.
std::string WithDefaults(std::string text, const modRun::NumberFormat& format) {
  // Each pair is a placeholder and its replacement. {tableinput} comes first, so a placeholder
  // inside kTableInput would still be filled by the later entries. The fixed-field defaults and
  // {step} go through FormatSignificant, while γc and γs go through FormatReadable. All of them
  // follow `format`.
  const std::pair<std::string_view, std::string> values[] = {
      {"{tableinput}", std::string(kTableInput)},
      {"{fcd}", Fixed(modRun::Field::fcdMPa, format)},
      {"{fyd}", Fixed(modRun::Field::fydMPa, format)},
      {"{dl}", Fixed(modRun::Field::dl, format)},
      {"{step}", modRun::FormatSignificant(0.1f, format)},
      {"{gammaC}", modRun::FormatReadable(nbr::kDefaultGammaC, format)},
      {"{gammaS}", modRun::FormatReadable(nbr::kDefaultGammaS, format)},
  };
  // Each placeholder is replaced at every place it occurs. A placeholder absent from the text
  // costs nothing: find returns npos at once and the inner loop never runs. The CheckHelp and
  // DesignHelp heads, which have none, therefore pass through unchanged.
  for (const auto& [key, value] : values) {
    // The search resumes after the inserted value rather than at its start, so text inside a
    // replacement is never searched again for the same key; a value that contained its own key
    // cannot loop forever. Example: "{dl} e {dl}" becomes "V e V" in two passes, where V is the
    // formatted dl.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      // replace removes exactly key.size() characters and inserts the value, so the text after
      // `at` shifts by value.size() − key.size(). Advancing by value.size() lands on the first
      // character after the insert.
      text.replace(at, key.size(), value);
      at += value.size();
    }
  }
  // text was taken by value, so the caller's string is left as it was and the filled copy is
  // returned.
  return text;
}

}  // namespace

// Has no placeholder, so it skips WithDefaults and needs no NumberFormat; it is returned exactly
// as written.
std::string ToolHelp() {
  // calc, batch, diagram, check and design, the commands listed here, each get their own help text
  // from a function below.
  return R"(Uso: talpex24-cli COMANDO [OPÇÕES]

Flexo-compressão reta de pilares retangulares de concreto armado com quatro
barras iguais nos cantos (NBR 6118:2014): o momento resistente MRd em que a
força normal resistente NRd alcança a força de cálculo Nd.

Comandos:
  calc      uma seção, como a janela: ro, MRdx, x, NRd, domain
  batch     uma tabela de seções, uma por linha
  diagram   a curva de interação N-M de uma seção, em tabela e em SVG
  check     verifica barras dadas de uma seção pelo modelo completo da NBR 6118
  design    dimensiona as barras de uma seção pelo modelo completo da NBR 6118
  building  dimensiona os pilares de um edifício, lance a lance: o quadro
  help      a ajuda de um comando: talpex24-cli help calc

Opções:
  --help     mostra este texto (cada comando tem o seu --help)
  --version  mostra a versão

Os números são lidos e escritos na localidade do usuário (LC_ALL, LC_NUMERIC,
LANG); --locale NOME (por exemplo pt_BR ou C) a substitui. Unidades: cm, cm²,
kN, MPa, kN·cm.
Códigos de saída: 0 feito; 1 sem solução (calc), seção reprovada ou, numa
tabela, alguma linha reprovada ou recusada (check, design); 2 uso, arquivo ou
dados inválidos.
)";
}

// Fills {fcd}, {fyd} and {dl} from the window's fixed field values and {step} with 0.1 written in
// the user's format. This matches the step the answer's x moves by.
std::string CalcHelp(const modRun::NumberFormat& format) {
  // Like every raw string in this file, the text ends with a newline before the closing delimiter,
  // so printing it leaves the cursor on a fresh line.
  return WithDefaults(R"(Uso: talpex24-cli calc --b B --d D --as1 AS1 --nd ND [OPÇÕES]

Calcula uma seção como o comando Calcula da janela e escreve uma linha para
cada resultado: ro (%), MRdx (kN·cm), x (cm, profundidade do passo que
resolveu), NRd (kN), domain (2, 3-4 ou 4a-5).

Seção:
  --b B        largura (cm)
  --d D        altura útil (cm)
  --as1 AS1    área de uma das quatro barras (cm²)
  --nd ND      força normal de cálculo de compressão (kN)
  --fcd FCD    resistência de cálculo do concreto (MPa); padrão {fcd}
  --fyd FYD    resistência de cálculo do aço (MPa); padrão {fyd}
  --dl DL      distância da face ao centro das barras, d' (cm); padrão {dl}
Saída:
  --trace        também as grandezas do passo que resolveu e os passos de
                 cada varredura
  --exact        também x_exact e MRd_exact, onde NRd = Nd exatamente
                 (bisseção em double entre os dois passos em torno de Nd)
  --report FILE  também escreve o arquivo de resultados deste cálculo em FILE
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

A resposta é o primeiro passo de {step} cm em x que alcança ou passa Nd, como na
janela; --exact dá a raiz exata.
Códigos de saída: 0 resolvida, 1 sem solução, 2 uso ou dados inválidos.
)",
                      format);
}

// Uses {fcd}, {fyd} and {dl} as the defaults of the optional columns, and {tableinput} for the
// table-reading paragraph. check and design receive that same paragraph through kColumnOptions.
// The {step}, {gammaC} and {gammaS} entries find nothing here and leave the text as it is.
std::string BatchHelp(const modRun::NumberFormat& format) {
  // {tableinput} stands alone on its line, and kTableInput ends in a newline, so the Opções
  // heading still starts on its own line after the expansion.
  return WithDefaults(R"(Uso: talpex24-cli batch [ARQUIVO] [OPÇÕES]

Calcula cada linha de uma tabela lida de ARQUIVO (da entrada padrão quando
ARQUIVO falta ou é -) e escreve a tabela na saída padrão com as colunas ro,
MRdx, x, NRd, domain e status acrescentadas (depois util com uma coluna Md, e
x_exact e MRd_exact com --exact).

A primeira linha não vazia dá os nomes das colunas, em qualquer ordem, sem
distinção de maiúsculas, com ou sem a unidade como na janela (b(cm), Nd (kN)):
  b, d, As1, Nd    obrigatórias (cm, cm, cm², kN); bw é outro nome de b
  fcd, fyd, dl     opcionais (MPa, MPa, cm); {fcd}, {fyd} e {dl} quando
                   faltam ou estão vazias; d' é outro nome de dl
  Md               momento de cálculo opcional (kN·cm): util = |Md|/MRd;
                   Md (kN·m) é convertido para kN·cm
As outras colunas (uma identificação do pilar, por exemplo) passam sem
mudança. Uma unidade que a ferramenta não conhece para a coluna (b(mm)) para a
tabela.
{tableinput}
Opções:
  --sep SEP      separador de colunas, um caractere ou tab; padrão: o da
                 linha de cabeçalho
  --exact        também x_exact e MRd_exact para as linhas resolvidas
  --jobs N       calcula N linhas ao mesmo tempo; padrão: os núcleos da
                 máquina (a saída é a mesma, na ordem da entrada)
  --id COLUNA    a coluna que identifica as linhas (ver acima)
  --bom          começa a saída pela marca de ordem de bytes UTF-8, para o
                 Excel mostrar "kN·cm" direito
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Códigos de saída: 0 tabela escrita (quaisquer que sejam os status), 2 uso
inválido, arquivo ilegível ou cabeçalho inválido.
)",
                      format);
}

// {step} appears in the --model scan line, and the three material and cover defaults appear in the
// section line. The text has no {tableinput}, since diagram takes no table.
std::string DiagramHelp(const modRun::NumberFormat& format) {
  // The second usage line shows --contour, which uses check's section and material options rather
  // than the --b/--d/--as1 form of the first line.
  return WithDefaults(R"(Uso: talpex24-cli diagram --b B --d D --as1 AS1 [OPÇÕES]
     talpex24-cli diagram --contour --hx H --hy B --phi MM --nd ND [OPÇÕES]

Percorre as três varreduras da seção até o fim, sem parar em Nd, e escreve
cada passo (colunas x, NRd, MRd, domain): a curva de interação N-M da seção.
Com --contour, a envoltória resistente Mx–My da seção com barras em qualquer
arranjo (as opções de seção e materiais de check) na força Nd: 72 direções da
linha neutra, colunas beta (graus), MRx e MRy (kN·cm), e o gráfico com --svg.

Seção:
  --b B, --d D, --as1 AS1, --fcd FCD, --fyd FYD, --dl DL   como em calc
                 (padrões {fcd} MPa, {fyd} MPa e {dl} cm)
  --nd ND        marca o ponto de cálculo (Nd e o MRd do passo que resolveu)
Modelo:
  --model M      scan (padrão): as três varreduras de {step} cm da janela;
                 nbr: o modelo completo da NBR 6118, da tração pura à
                 compressão uniforme, domínios 1, 2, 3, 4, 4a e 5 (x vazio onde
                 a deformação é uniforme); both: as duas curvas, na tabela com
                 uma primeira coluna model (scan ou nbr) e no mesmo gráfico
  --diagram D    diagrama do concreto do modelo completo: rect (padrão) ou
                 parabola
Saída:
  --csv ARQUIVO  escreve a tabela em ARQUIVO (- para a saída padrão); um
                 arquivo com ";" começa pela marca de ordem de bytes UTF-8,
                 para o Excel
  --svg ARQUIVO  escreve o gráfico de MRd (kN·cm) por NRd (kN) em ARQUIVO
                 (- para a saída padrão); sem --csv nem --svg a tabela vai
                 para a saída padrão
  --sep SEP      separador de colunas da tabela, um caractere ou tab;
                 padrão ";"
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Os dados são conferidos antes de qualquer escrita; um arquivo só substitui o
anterior quando está completo.
Códigos de saída: 0 feito, 2 uso ou dados inválidos.
)",
                      format);
}

namespace {

// What check and design share: the section, the materials, the table and its columns.
constexpr std::string_view kColumnOptions = R"(Seção (x ao longo de hx, y ao longo de hy):
  --hx H         lado na direção x (cm); também --h
  --hy B         lado na direção y (cm); também --b
  --d D          ou a altura útil na direção x (cm): hx = d + d'
  --dl DL        distância da face ao eixo das barras, d' (cm); padrão {dl}
  --cover C      ou o cobrimento nominal c (cm): d' = c + φt + φ/2
  --caa CLASSE   ou a classe de agressividade I, II, III ou IV (c da Tabela
                 7.2 e a classe mínima do concreto da Tabela 7.1)
{bars}  --bars NXxNY   barras: nx em cada face de hx, ny em cada face de hy
                 (3x2 ou 3×2); padrão 2x2 (quatro barras de canto){barsdesign}
  --stirrup MM   estribo pedido (mm); padrão 5
  --agg MM       diâmetro máximo do agregado (mm); padrão 19
Forças (kN, kN·cm):
  --nd ND        força normal de cálculo de compressão
  --mx MX        momento na direção x (também --md), de qualquer sinal
  --my MY        momento na direção y: com ele, flexão oblíqua nas duas
                 direções e a envoltória mínima; sem ele, só a direção x
  --interaction M  exact (linha neutra inclinada, padrão) ou aprox (17.2.5.2)
  --gamma-f F    multiplica todas as forças e momentos informados: eles são
                 os característicos; a resposta mostra gamma_f, Nd_d e os
                 momentos de cálculo (Mx_d, My_d; Mx_topo_d, ...), e a tabela
                 leva a coluna gamma_f, que check --table lê
  --moment-unit U  kNcm (padrão) ou kNm; a resposta sai sempre em kN·cm
Pilar (com --lex e --ley o pilar é verificado como barra, 15.8; os momentos
vêm então por extremidade, não por --mx e --my):
  --lex L, --ley L        comprimentos de flambagem (cm)
  --mx-top M, --mx-base M momentos de 1ª ordem no topo e na base (x)
  --my-top M, --my-base M os mesmos na direção y
  --mx-mid M, --my-mid M  momento a meia altura (balanço, cargas transversais)
  --support-x S, --support-y S  biapoiado (padrão), balanco ou transversal
  --second-order M        curvatura (padrão) ou rigidez
Materiais (padrão C25 e CA-50):
  --fck FCK      resistência característica do concreto (MPa), até 90
  --fcd FCD      ou a de cálculo (MPa); a classe é a de fck = fcd·γc
  --gamma-c G    γc, padrão {gammaC}
  --steel AÇO    CA-25, CA-50 ou CA-60
  --fyk FYK      ou a resistência característica do aço (MPa)
  --fyd FYD      ou a de cálculo (MPa)
  --gamma-s G    γs, padrão {gammaS}
  --diagram D    rect (retangular, padrão) ou parabola (parábola-retângulo)
Memorial:
  --pdf ARQ      escreve também o memorial de cálculo em PDF (A4): seção,
                 materiais, esforços, método, plano de ruína, verificações,
                 curva N-M e conclusão; com --table, um PDF para a tabela
                 inteira, com uma primeira página que lista todas as
                 linhas, as não calculadas com o motivo. Um nome igual ao
                 da tabela (o mesmo arquivo) é recusado antes de qualquer
                 escrita; um nome sem .pdf dá um aviso
  --title TEXTO  título no cabeçalho de cada página (ex.: "Pilar P1 – térreo")
  --author NOME  responsável, no cabeçalho de cada página
Desenho:
  --dxf ARQ      desenha também a seção em DXF R12 (cm, escala 1:25): o
                 contorno, as barras no diâmetro real, o estribo, os grampos,
                 as cotas e os rótulos, nas camadas PIL-FORMA, PIL-ARMADURA,
                 PIL-ESTRIBOS, PIL-COTAS e PIL-TEXTO; só para uma seção; um
                 nome sem .dxf dá um aviso
Arquivo do pilar:
  --column ARQ   lê o pilar de um arquivo JSON, o que o diálogo "Pilar NBR
                 6118" salva; só --pdf, --dxf, --title, --author e --locale
                 valem junto; check pede as barras do arquivo, design escolhe
Tabela:
  --table ARQ    calcula cada linha de uma tabela (- para a entrada padrão)
                 em vez de uma seção; as opções acima valem para as colunas
                 que a tabela não tiver
  --sep SEP      separador de colunas, um caractere ou tab; padrão: o da
                 linha de cabeçalho
  --jobs N       calcula N linhas ao mesmo tempo; padrão: os núcleos
  --id COLUNA    a coluna que identifica as linhas (ver abaixo)
  --bom          começa a tabela pela marca de ordem de bytes UTF-8, para o
                 Excel mostrar "kN·cm" direito
  --pass COLUNA  deixa passar uma coluna que não é do pilar, mas parece ser
                 (repetível)
  --precision P  readable (padrão): os resultados arredondados para leitura,
                 como diz abaixo; full: a forma exata mais curta de cada número
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

A tabela tem cabeçalho com as colunas, em qualquer ordem, com ou sem unidade:
Nd obrigatória; hx (ou h) ou d, hy (ou b), Mx (ou Md){as1}, e as demais
opções com o mesmo nome (My, dl, cover, caa, bars, phi, lex, ley, Mx_topo,
Mx_base, My_topo, My_base, Mx_meio, My_meio, support_x, support_y,
second_order, gamma_f, fck, fcd, steel, fyk, fyd, diagram), também com os nomes
que as planilhas usam: Mx topo, Mx_top, mx-top, Mx,topo; bw, classe (C25), aço
(CA-50), apoio_x. Um momento em kN·m (Mx topo (kNm), Md (kN.m)) é convertido
para kN·cm. Nk (ou N_k, NSk) é a força normal característica, dada no lugar de
Nd: ela e os momentos são multiplicados por gamma_f, que a linha ou --gamma-f
dá. Um rótulo (Pilar, Pavimento, Nome, Obs, ...) passa sem mudança; uma coluna
que parece um dado e não é (Mx1, Mx_tpo, Mx topo kNm) para a tabela antes de
qualquer linha, com o dado mais próximo e a linha lida como cabeçalho;
--pass COLUNA a deixa passar. status é "ok" ou o que impediu o cálculo
da linha.

Os números de uma tabela separada por ";" ou em Windows-1252 (Excel
brasileiro) têm vírgula decimal, os de uma separada por "," têm ponto, seja
qual for a localidade; um ponto que não pode ser de milhar (441.2) é decimal
em qualquer tabela. Uma célula nunca leva separador de milhar: 1.250 ou
1,250 (milhar ou decimal?) é recusado, com a célula nomeada. Os resultados
saem na notação da linha de comando.

Os resultados levam a unidade no cabeçalho (MRd (kN·cm), x (cm), As (cm²),
rho (%), phi (mm)) e saem arredondados para o lado seguro: os momentos
resistentes (MRd, MRd_x, MRd_y, MRd_xx, MRd_yy) para baixo, em kN·cm inteiros;
as utilizações (util, util_aprox, util_min, util_topo, util_base, util_int)
para cima, a 0,001, de modo que uma linha reprovada nunca mostra
1,000 ou menos, e o status diz a mesma; Md_design, M1d_min_x, M1d_min_y, M2d,
Md_tot e as forças de cálculo ao kN·cm mais próximo; x e e1 a 0,01 cm, As a
0,01 cm², As_calc a 0,01 cm² para cima, rho a 0,001 %, gamma_n, alpha_b e nu a
0,001, lambda e lambda1 a 0,01; phi, n, layout e ties como são. O veredito vem
do cálculo, nunca dos números arredondados. Um resultado com o nome de uma
coluna da tabela ganha _verif (check) ou _dim (design), e nenhum se confunde
com um dado: a saída de design --table, com layout e phi (mm), serve de tabela
para check --table, que verifica as barras escolhidas. A coluna warnings junta
os avisos da linha com " | "; a convenção As,max = 4 % de Ac vale para todas as
linhas e não se repete nela.

{tableinput}
As regras: γn abaixo de 19 cm (13.2.3), seção recusada abaixo de 14 cm ou
360 cm² e com um lado mais de 5 vezes o outro (pilar-parede, 14.4.2.4);
As,min e As,max = 4 % Ac (17.3.5.3); barras de 10 a bmin/8 mm (18.4.2.1);
espaçamento livre e entre eixos (18.4.2.2), cobrimentos (7.4.7), estribos e
grampos (18.4.3, 18.2.4). fck abaixo de 20 MPa é aviso, não recusa.
)";

// Tailors kColumnOptions to one command. withAs1 true is check's variant: --phi and --as1 as the
// bar-size options, plus phi and As1 in the table's column list. false is design's variant:
// --bar-cost, and after --bars a note that design sizes the bar for a given layout, plus --phi,
// --phi-min and --phi-max.
std::string ColumnOptions(const modRun::NumberFormat& format, bool withAs1) {
  // Starts from a copy, because kColumnOptions is a view over a constant and fill edits the text
  // in place.
  std::string text(kColumnOptions);
  // fill replaces only the first occurrence of its key and does not check find's result. Each key
  // must therefore occur exactly once in kColumnOptions, which {bars}, {as1} and {barsdesign} each
  // do. For an absent key, find would give npos and std::string::replace would throw
  // std::out_of_range.
  const auto fill = [&](const std::string& key, const std::string& value) {
    text.replace(text.find(key), key.size(), value);
  };
  // {bars} opens the line before "  --bars", so each replacement carries its own two-space indent
  // and ends in a newline, and --bars keeps its own line. "{bars}" cannot match inside
  // "{barsdesign}", because the brace after "bars" differs from the "d".
  fill("{bars}", withAs1 ? "  --phi MM       diâmetro das barras (mm), bitola comercial\n"
                           "  --as1 AS1      ou a área de cada barra (cm²)\n"
                         : "  --bar-cost K   custo de uma barra em cm² de aço (padrão 0,5; 0 dá\n"
                           "                 a menor área)\n");
  // {as1} extends the list of column names after "Mx (ou Md)". check's table may give the bar as
  // phi or As1, while design's list gets nothing there.
  fill("{as1}", withAs1 ? ", phi ou As1" : "");
  // {barsdesign} sits at the end of the --bars entry, just before the line break that the raw text
  // already has. check's empty value leaves "(quatro barras de canto)" as the end of the entry.
  // design's value adds ";" and three lines with no trailing newline, so that existing break ends
  // them.
  fill("{barsdesign}",
       withAs1 ? ""
               : ";\n"
                 "                 com ele, design dimensiona a bitola para esse arranjo\n"
                 "  --phi MM       fixa a bitola (mm); design escolhe o arranjo\n"
                 "  --phi-min MM, --phi-max MM  limitam as bitolas procuradas");
  // WithDefaults then fills {dl}, {gammaC}, {gammaS} and {tableinput}, which fill never touches.
  // The bar texts inserted above hold no placeholder of their own; their "0,5" is written
  // literally, not through `format`.
  return WithDefaults(text, format);
}

}  // namespace

// check's help is three parts joined in order. First comes its head, which has no placeholder, so
// WithDefaults returns it unchanged. Then come the options with withAs1 true, already filled. Last
// is the exit-code tail, appended without WithDefaults because it holds no placeholder.
std::string CheckHelp(const modRun::NumberFormat& format) {
  // The head ends in a blank line so that the options' "Seção" heading opens a new paragraph. The
  // tail starts with a newline for the same reason, after the options' last line.
  return WithDefaults(R"(Uso: talpex24-cli check --hx H --hy B --phi MM --nd ND --mx MX [OPÇÕES]
     talpex24-cli check --table ARQUIVO [OPÇÕES]
     talpex24-cli check --column ARQUIVO.json [--pdf ARQ] [--dxf ARQ]

Verifica o pilar pelo modelo completo da NBR 6118:2014 (domínios 1 a 5,
C20 a C90, os dois diagramas), com barras em qualquer arranjo nx×ny, flexão
oblíqua e as regras de detalhamento. Escreve uma linha para cada valor: MRd,
util, MRd_x, MRd_y (para o lado da solicitação), MRd_xx, MRd_yy (uniaxiais),
util_aprox, util_min (envoltória mínima), Md_design, M1d_min_x, M1d_min_y,
gamma_n,
domain, x, NRd_min, NRd_max, As, As_min, As_max, dl, stirrups, ties e
verdict; como barra, lambda, lambda1, alpha_b, nu, e1, M2d e Md_tot de cada
direção (sem 2ª ordem, M2d = 0 e Md_tot = M1d,A),
util_topo, util_base, util_int, util_min, util e situation. Depois as regras
não atendidas e os avisos.

)",
                      format) +
         ColumnOptions(format, true) + R"(
Códigos de saída: 0 a seção, ou cada linha da tabela, foi calculada e atende;
1 reprovada ou recusada pela norma (λ > 90, pilar-parede), ou alguma linha da
tabela assim ou ilegível (a tabela sai inteira, e o memorial também); 2 uso,
arquivo ou dados inválidos.
)";
}

// Same shape as CheckHelp, but with withAs1 false, so the options offer --bar-cost and the limits
// on the bar sizes design searches instead of --phi and --as1 as given bars.
std::string DesignHelp(const modRun::NumberFormat& format) {
  // Unlike check, the first usage line asks for no --phi, since design chooses the bars itself;
  // the exit-code tail adds "sem resposta" to what gives code 1.
  return WithDefaults(R"(Uso: talpex24-cli design --hx H --hy B --nd ND --mx MX [OPÇÕES]
     talpex24-cli design --table ARQUIVO [OPÇÕES]
     talpex24-cli design --column ARQUIVO.json [--pdf ARQ] [--dxf ARQ]

Dimensiona as barras pelo modelo completo da NBR 6118:2014: entre todos os
arranjos nx×ny e bitolas comerciais que atendem às regras de detalhamento,
o de menor custo As + k·n (k = --bar-cost) que passa em todas as
verificações; empates: menos barras, depois o menor nx. Escreve layout, n,
phi, As, As_calc (a menor área do arranjo escolhido, em barras iguais de
área contínua, que passa em todas as verificações de resistência, ao menos
As,min), rho e os valores da verificação; depois por que não há resposta,
quando não houver, as regras não atendidas e os avisos.

)",
                      format) +
         ColumnOptions(format, false) + R"(
Códigos de saída: 0 a seção, ou cada linha da tabela, foi dimensionada e
atende; 1 sem resposta ou recusada pela norma (λ > 90, pilar-parede), ou
alguma linha da tabela assim ou ilegível (a tabela sai inteira, e o memorial
também); 2 uso, arquivo ou dados inválidos.
)";
}

}  // namespace cli
