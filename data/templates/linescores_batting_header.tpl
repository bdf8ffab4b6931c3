<table class="data">
<tr><th class="l">[%Team]</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>BB</th><th>K</th><th>LOB</th><th>AVG</th><th>HR</th><th>RBI</th></tr>