<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
